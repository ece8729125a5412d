/*
 * Turns a label's runs into placed pieces in three passes: Paragraphs cuts the text into chunks
 * that must stay together, Wrap gathers chunks into lines, and LayoutText walks the lines from the
 * top down and gives each token a rectangle. Widths are measured in the first pass and carried
 * along, so the later ones only add them up. Gaps travel as counts of spaces; Wrap and LayoutText
 * must turn them into lengths with the same space width, or the aligned lines would not match
 * their measured width.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>

namespace Velmo::Sdl {

using Engine::HorizontalAlignment;
using Engine::TextRun;
using Engine::VerticalAlignment;

namespace {

// A word or a sprite; `spaceBefore` counts the spaces between it and the previous token.
struct Token {
    TextPiece piece;
    float width = 0;
    int spaceBefore = 0;
};

// Tokens that touch (no space between) wrap together, as "120" followed by a coin does.
struct Chunk {
    std::vector<Token> tokens;
    // Gap to the previous chunk on the same line, in spaces; zero for a line's first chunk, so no
    // line starts indented.
    int spaceBefore = 0;
    float Width() const {
        float total = 0;
        for (const Token& token : tokens) total += token.width;
        return total;
    }
};

// `width` covers the chunks and the plain gaps between them, without the extra that justifying
// adds.
struct Line {
    std::vector<Chunk> chunks;
    float width = 0;
    bool endsParagraph = false;
};

// Splits the runs into paragraphs (at newlines) of chunks.
std::vector<std::vector<Chunk>> Paragraphs(const std::vector<TextRun>& runs, const TextMetrics& metrics) {
    std::vector<std::vector<Chunk>> paragraphs(1);
    // Kept across runs: a space that ends one run still separates the next run's first word, while
    // a word split over two runs stays one chunk.
    int spaces = 0;
    auto add = [&](TextPiece piece, float width) {
        auto& chunks = paragraphs.back();
        // Spaces that open a paragraph are dropped. Elsewhere the text "120 " followed by a sprite
        // gives two chunks with a gap of 1, and "120" followed by a sprite gives one chunk of two
        // tokens.
        if (chunks.empty() || spaces > 0) chunks.push_back({{}, chunks.empty() ? 0 : spaces});
        chunks.back().tokens.push_back({std::move(piece), width, 0});
        spaces = 0;
    };
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            add({TextRun::Kind::Sprite, {}, run.spriteName, run.spriteIndex, run.link, {}},
                metrics.spriteSize);
            continue;
        }
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                // Two newlines in a row leave an empty paragraph, which Wrap turns into a blank
                // line.
                paragraphs.emplace_back();
                spaces = 0;
                ++i;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                // A carriage return adds no gap, so "\r\n" breaks a line just as "\n" does.
                spaces += c == '\r' ? 0 : 1;
                ++i;
            } else {
                const std::size_t end = run.text.find_first_of(" \t\r\n", i);
                std::string word = run.text.substr(i, end == std::string::npos ? std::string::npos : end - i);
                const float width = metrics.width(word);
                add({TextRun::Kind::Text, std::move(word), {}, -1, run.link, {}}, width);
                i = end == std::string::npos ? run.text.size() : end;
            }
        }
    }
    return paragraphs;
}

// Fills each line as far as it goes. With a width of 100 and spaces of 5, chunks of 60 and 30
// share a line at 95; a further 10 would make 110, so it starts the next line.
std::vector<Line> Wrap(const std::vector<std::vector<Chunk>>& paragraphs, float maxWidth, bool wrap,
                       float spaceWidth) {
    std::vector<Line> lines;
    for (const auto& paragraph : paragraphs) {
        lines.emplace_back();
        for (const Chunk& chunk : paragraph) {
            Line& line = lines.back();
            const float gap = line.chunks.empty() ? 0 : static_cast<float>(chunk.spaceBefore) * spaceWidth;
            const float width = chunk.Width();
            // A line's first chunk is taken whatever its width, which is how an overlong word gets
            // a line to itself.
            if (wrap && !line.chunks.empty() && line.width + gap + width > maxWidth) {
                // May move the lines in memory, so `line` must not be used after this; the next
                // chunk fetches it again.
                lines.push_back({{chunk}, width, false});
                lines.back().chunks.back().spaceBefore = 0;
                continue;
            }
            line.chunks.push_back(chunk);
            if (line.chunks.size() == 1) line.chunks.back().spaceBefore = 0;
            line.width += gap + width;
        }
        lines.back().endsParagraph = true;
    }
    return lines;
}

// A line wider than the box gives a start outside it: 120 in a box of 100 begins 10 left of the
// edge when centred and 20 left of it when right aligned.
float LineStart(const Line& line, const Engine::Rect& box, HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Center:
            return box.x + (box.width - line.width) / 2;
        case HorizontalAlignment::Right:
            return box.x + box.width - line.width;
        case HorizontalAlignment::Left:
        case HorizontalAlignment::Justified:
            break;
    }
    return box.x;
}

// Gives the top edge of the first line, with y growing upwards. Two lines of 20 in a box from 0 to
// 100 start at 100 for Top, 70 for Middle (filling 70 down to 30) and 40 for Bottom.
float BlockTop(std::size_t lineCount, const Engine::Rect& box, VerticalAlignment alignment,
               float lineHeight) {
    const float height = static_cast<float>(lineCount) * lineHeight;
    switch (alignment) {
        case VerticalAlignment::Top:
            break;
        case VerticalAlignment::Middle:
            return box.y + (box.height + height) / 2;
        case VerticalAlignment::Bottom:
            return box.y + height;
    }
    return box.y + box.height;
}

}  // namespace

std::vector<TextPiece> LayoutText(const std::vector<TextRun>& runs, const Engine::Rect& box,
                                  const TextStyle& style, const TextMetrics& metrics) {
    const float spaceWidth = metrics.width(" ");
    const std::vector<Line> lines = Wrap(Paragraphs(runs, metrics), box.width, style.wordWrap, spaceWidth);
    std::vector<TextPiece> pieces;
    float top = BlockTop(lines.size(), box, style.vertical, metrics.lineHeight);
    for (const Line& line : lines) {
        // Justified lines share the spare width among their gaps; a paragraph's last line does not.
        float extra = 0;
        // A line of three chunks and width 80 in a box of 100 adds 10 to each of its two gaps.
        // Without word wrap each line ends its paragraph, so none is stretched.
        if (style.horizontal == HorizontalAlignment::Justified && !line.endsParagraph &&
            line.chunks.size() > 1)
            extra = std::max(0.0F, box.width - line.width) / static_cast<float>(line.chunks.size() - 1);
        float x = LineStart(line, box, style.horizontal);
        for (std::size_t c = 0; c < line.chunks.size(); ++c) {
            const Chunk& chunk = line.chunks[c];
            if (c > 0) x += static_cast<float>(chunk.spaceBefore) * spaceWidth + extra;
            for (const Token& token : chunk.tokens) {
                TextPiece piece = token.piece;
                if (piece.kind == TextRun::Kind::Sprite) {
                    // Centres the sprite on the line: with a top of 70, a line height of 20 and a
                    // sprite of 10, it spans 55 to 65 around the line's middle at 60.
                    const float y = top - (metrics.lineHeight + metrics.spriteSize) / 2;
                    piece.rect = {x, y, metrics.spriteSize, metrics.spriteSize};
                } else {
                    piece.rect = {x, top - metrics.lineHeight, token.width, metrics.lineHeight};
                }
                pieces.push_back(std::move(piece));
                x += token.width;
            }
        }
        top -= metrics.lineHeight;
    }
    return pieces;
}

}  // namespace Velmo::Sdl
