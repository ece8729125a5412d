// A render target that the front end draws into: here, a capture of a view's screen. The model
// keeps its size and what was captured into it (which view, at what engine time and frame);
// the front end that draws captures sets `rendered` once it has filled it. Temporary targets
// come from a pool and go back to it, as screen captures are taken at every view switch.
#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/ui/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Velmo::Engine {

class RenderTexture {
public:
    // Sprite names of render targets start with this; the rest is the target's id.
    static constexpr std::string_view SpritePrefix = "rendertexture/";

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBuffer,
                                                       int antiAliasing);
    // Back to the pool; it may be handed out again by a later GetTemporary of the same kind.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    static std::size_t PooledCount();

    int Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int DepthBuffer() const { return _depthBuffer; }
    int AntiAliasing() const { return _antiAliasing; }
    // The picture as an image shows it: a sprite named after the target, of its size.
    Sprite AsSprite() const;

    int capturedView = -1;
    Duration capturedAt{0};
    std::int64_t capturedFrame = -1;
    bool rendered = false;

private:
    RenderTexture(int id, int width, int height, int depthBuffer, int antiAliasing);

    int _id;
    int _width;
    int _height;
    int _depthBuffer;
    int _antiAliasing;
};

}  // namespace Velmo::Engine
