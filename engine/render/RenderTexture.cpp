/*
 * Hands out render targets from a process-wide pool and creates one when nothing in the pool
 * matches. A target leaves the pool while it is in use and returns through ReleaseTemporary, so
 * the pool holds only targets that were given back.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace Velmo::Engine {

namespace {

std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}

int NextId() {
    // Ids start at 1 and are taken only for new targets; a reused one keeps its id and so its
    // sprite name.
    static int next = 1;
    return next++;
}

}  // namespace

RenderTexture::RenderTexture(int id, int width, int height, int depthBuffer, int antiAliasing)
    : _id(id), _width(width), _height(height), _depthBuffer(depthBuffer), _antiAliasing(antiAliasing) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           int antiAliasing) {
    auto& pool = Pool();
    // All four properties must match exactly; a larger target is not used for a smaller request.
    const auto found = std::find_if(pool.begin(), pool.end(), [&](const auto& texture) {
        return texture->_width == width && texture->_height == height &&
               texture->_depthBuffer == depthBuffer && texture->_antiAliasing == antiAliasing;
    });
    if (found == pool.end()) {
        return std::shared_ptr<RenderTexture>(
            new RenderTexture(NextId(), width, height, depthBuffer, antiAliasing));
    }
    // The pointer is copied out before the erase, which invalidates the iterator.
    auto texture = *found;
    pool.erase(found);
    // Clears the record of the previous capture, so a reused target does not pass for one already
    // filled.
    texture->capturedView = -1;
    texture->capturedAt = Duration{0};
    texture->capturedFrame = -1;
    texture->rendered = false;
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (texture) Pool().push_back(std::move(texture));
}

std::size_t RenderTexture::PooledCount() {
    return Pool().size();
}

Sprite RenderTexture::AsSprite() const {
    const Vector2 size{static_cast<float>(_width), static_cast<float>(_height)};
    // Target 7 at 200 by 100 gives the name rendertexture/7, size (200, 100) and half size (100,
    // 50).
    return Sprite{std::string(SpritePrefix) + std::to_string(_id), size, size / 2, {}};
}

}  // namespace Velmo::Engine
