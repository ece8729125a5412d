/*
 * Lays out the about view as one column under a title, each row placed by a running offset from
 * the top, then registers the view with the builder. The data folder's label starts empty and is
 * filled later through ShowDataFolder.
 */
#include "app/scenes/views/AboutView.h"

#include "game/flow/ViewConstants.h"

#include <string>

using namespace Velmo::Engine;

namespace {

// A paragraph of the content, left-aligned and read from the top.
Label& Paragraph(Label& label) {
    label.horizontalAlignment = HorizontalAlignment::Left;
    label.verticalAlignment = VerticalAlignment::Top;
    return label;
}

}  // namespace

AboutView AboutView::Build(Scene& scene, GameViewsBuilder& builder) {
    const ViewElements& elements = builder.Elements();
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    AboutView about;
    about.view = TitledView::Build(scene, elements, "AboutView", "About/Title");
    GameObject& content = *about.view.content;
    auto& labels = about.view.labels;
    const float width = style.rowSize.x;

    // The offset grows by each row's height plus one gap. After the version (110) and the four
    // paragraphs (120 + 220 + 520 + 80 = 940), the folder starts at 1.5 margins + 1050 + 5 gaps,
    // so a changed height moves everything below it.
    float down = style.margin * 1.5F;
    about.version = &elements.Text(content, "Version", std::string("velmo ") + VELMO_VERSION,
                                   Placement::Top(down, {width, 110}), style.headingSize, palette.text);
    down += 110 + style.gap;
    const struct {
        const char* name;
        const char* term;
        float height;
    } paragraphs[] = {{"Licence", "About/Licence", 120},
                      {"Fonts", "About/Fonts", 220},
                      {"Libraries", "About/Libraries", 520},
                      {"DataFolderCaption", "About/DataFolder", 80}};
    for (const auto& paragraph : paragraphs) {
        // Terms are collected in the view's labels, unlike the version and the folder, which are
        // plain text.
        Paragraph(elements.Term(content, paragraph.name, paragraph.term,
                                Placement::Top(down, {width, paragraph.height}), style.captionSize,
                                palette.text, labels));
        down += paragraph.height + style.gap;
    }
    about.dataFolder = &Paragraph(elements.Text(content, "DataFolder", "", Placement::Top(down, {width, 160}),
                                                style.captionSize, palette.mutedText));
    about.view.Finish();
    builder.AddView(ViewConstants::About, *about.view.frame.root);
    return about;
}

// Needs a view made by Build, as the label is null before.
void AboutView::ShowDataFolder(const std::filesystem::path& folder) const {
    dataFolder->SetText(folder.string());
}
