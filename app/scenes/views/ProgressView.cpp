/*
 * Lays out the progress view as a column inside a TitledView: an explanation, a file field, a pair
 * of buttons and a status text. `down` carries the distance from the top, and each element adds
 * its height and a gap for the next one. When the column is complete the view is finished and its
 * root is added to the builder's table.
 */
#include "app/scenes/views/ProgressView.h"

#include "game/flow/ViewConstants.h"

using namespace Velmo::Engine;

ProgressView ProgressView::Build(Scene& scene, GameViewsBuilder& builder) {
    const ViewElements& elements = builder.Elements();
    const ViewStyle& style = elements.Style();
    ProgressView progress;
    progress.view = TitledView::Build(scene, elements, "ProgressView", "Progress/Title");
    GameObject& content = *progress.view.content;
    // A reference to the titled view's own list, not a copy, so what is added here is there when
    // Finish runs.
    auto& labels = progress.view.labels;

    float down = style.margin * 1.5F;
    constexpr float explainHeight = 300;
    Label& explain = elements.Term(content, "Explain", "Progress/Explain",
                                   Placement::Top(down, {style.rowSize.x, explainHeight}), style.captionSize,
                                   elements.Palette().text, labels);
    explain.horizontalAlignment = HorizontalAlignment::Left;
    explain.verticalAlignment = VerticalAlignment::Top;

    // With a gap of 20, for example, the field would start 320 units below the top of the
    // explanation. A new element needs the same step, or the next one lands on top of it.
    down += explainHeight + style.gap;
    progress.fileField =
        elements.TextField(content, "FileField", "Progress/FilePlaceholder",
                           Placement::Top(down, {style.rowSize.x, style.secondaryButton.y}), labels);
    down += style.secondaryButton.y + style.gap;
    const auto buttons = elements.ButtonPair(content, down, {"ExportButton", "Progress/Export"},
                                             {"ImportButton", "Progress/Import"}, labels);
    progress.exportButton = buttons.left;
    progress.importButton = buttons.right;
    down += style.secondaryButton.y + style.gap;
    // A plain text rather than a term, so it stays out of `labels`.
    progress.status = &elements.Text(content, "Status", "", Placement::Top(down, {style.rowSize.x, 360}),
                                     style.captionSize, elements.Palette().mutedText);
    // Keeps a short message right under the buttons instead of in the middle of the 360 tall box.
    progress.status->verticalAlignment = VerticalAlignment::Top;
    progress.view.Finish();
    builder.AddView(ViewConstants::Progress, *progress.view.frame.root);
    return progress;
}
