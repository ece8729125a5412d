/*
 * Checks how command-line help becomes a roff manual page. Escape is tried on single strings, then
 * Write turns a small CLI11 app and a ProgramManual into a page held in a string stream. The page
 * is searched for fragments, so their presence is checked but not their order.
 */
#include "core/cli/ManPageWriter.h"

#include <gtest/gtest.h>

#include <sstream>

using Velmo::Common::Cli::ManPageWriter;
using Velmo::Common::Cli::ProgramManual;

TEST(ManPageWriter, TextThatRoffWouldReadAsARequestOrAnEscapeStaysText) {
    // Roff reads a dot or a quote as a request only at the start of a line, so the zero-width \&
    // goes there, after a newline too. A backslash becomes \e, which prints as one.
    const std::pair<const char*, const char*> cases[] = {
        {"plain text", "plain text"},
        {".hidden would be a request", "\\&.hidden would be a request"},
        {"'quoted start", "\\&'quoted start"},
        {"a \\fB bold switch", "a \\efB bold switch"},
        {"two lines\n.second", "two lines\n\\&.second"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ManPageWriter::Escape(text), expected) << text;
}

TEST(ManPageWriter, ListsEveryVisibleOptionOfEveryCommandAndTheManualsSections) {
    CLI::App app("tool", "tool");
    int count = 0;
    std::string name;
    app.add_option("--count", count, ".starts with a dot");
    bool secret = false;
    // An empty group name is how CLI11 hides an option from its help.
    app.add_flag("--secret", secret, "hidden")->group("");
    auto* sub = app.add_subcommand("make", "Make a thing");
    sub->add_option("name", name, "Name of the thing");
    ProgramManual manual{"tool",
                         "does things",
                         {"What it does."},
                         {{"Q", "quit"}},
                         {{"TOOL_HOME", "its home"}},
                         {{"~/.tool", "its file"}},
                         {{"2", "a usage error"}},
                         {"other (1)"},
                         "1.0"};
    std::ostringstream page;
    ManPageWriter::Write(app, manual, page);
    const std::string text = page.str();
    for (const char* part : {".TH TOOL 6 \"\" \"tool 1.0\"", "tool \\- does things",
                             "\\fB\\-\\-count\\fR \\fIINT\\fR\n\\&.starts with a dot", ".SS \"tool make\"",
                             "\\fBname\\fR\nName of the thing", ".SH KEYS\n.TP\n.B Q\nquit",
                             ".SH ENVIRONMENT\n.TP\n.B TOOL_HOME", ".SH FILES\n.TP\n.B ~/.tool",
                             ".SH EXIT STATUS", ".SH SEE ALSO\n.BR other (1)\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // Searches the whole page, so no other text of this test may contain the word.
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
}
