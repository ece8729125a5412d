/*
 * Builds the page as one pass of roff text onto the stream. Write sets the section order and pulls
 * option tables from the parser through Options, while the manual's term lists go through Entries.
 * Both send their free text through Escape, so words from the manual cannot turn into roff
 * requests. Nothing is stored between calls.
 */
#include "core/cli/ManPageWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ostream>

namespace Velmo::Common::Cli {

namespace {

// An option's names as the page shows them: bold, with minus signs that stay minus signs.
std::string Names(const CLI::Option& option) {
    // All names of the option come back joined by commas, so "-s,--seed" becomes
    // "\fB\-s,\-\-seed\fR".
    std::string names = option.get_name(option.get_positional(), true);
    std::string shown;
    for (const char c : names) shown += c == '-' ? std::string("\\-") : std::string(1, c);
    return "\\fB" + shown + "\\fR";
}

// Empty for flags, which have a type size of 0, and for positionals. An option whose value may be
// left out gets brackets: " \fITEXT\fR" becomes " [\fITEXT\fR]", with substr(1) moving the space
// outside.
std::string Value(const CLI::Option& option) {
    if (option.get_type_size() == 0 || option.get_positional()) return {};
    std::string type = option.get_type_name();
    if (type.empty()) return {};
    const std::string shown = " \\fI" + ManPageWriter::Escape(type) + "\\fR";
    return option.get_expected_min() == 0 ? " [" + shown.substr(1) + "]" : shown;
}

void Options(const CLI::App& app, std::ostream& out) {
    // An empty group marks a hidden option, such as --man-page itself.
    const auto options =
        app.get_options([](const CLI::Option* option) { return !option->get_group().empty(); });
    for (const CLI::Option* option : options) {
        out << ".TP\n" << Names(*option) << Value(*option) << '\n';
        std::string text = option->get_description();
        if (text.empty()) text = "See the description above.";
        out << ManPageWriter::Escape(text) << '\n';
    }
}

void Entries(const char* title, const std::vector<ManualEntry>& entries, std::ostream& out) {
    // Without entries the heading is left out too.
    if (entries.empty()) return;
    out << ".SH " << title << '\n';
    for (const auto& entry : entries)
        out << ".TP\n.B " << ManPageWriter::Escape(entry.term) << '\n'
            << ManPageWriter::Escape(entry.text) << '\n';
}

std::string Upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string ManPageWriter::Escape(const std::string& text) {
    std::string escaped;
    // Backslashes go first; done after the "\&" insertions, this would break those escapes as
    // well.
    for (const char c : text) escaped += c == '\\' ? std::string("\\e") : std::string(1, c);
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\'')) escaped.insert(0, "\\&");
    std::string safe;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        safe += escaped[i];
        // A request is recognised at the start of any line, so inner lines need the same guard:
        // "a", newline, ".b" gets "\&" before the dot.
        if (escaped[i] == '\n' && i + 1 < escaped.size() && (escaped[i + 1] == '.' || escaped[i + 1] == '\''))
            safe += "\\&";
    }
    return safe;
}

void ManPageWriter::Write(const CLI::App& app, const ProgramManual& manual, std::ostream& out) {
    out << fmt::format(".TH {} 6 \"\" \"{} {}\" \"Games\"\n", Upper(manual.name), manual.name,
                       manual.version);
    out << ".SH NAME\n" << manual.name << " \\- " << Escape(manual.summary) << '\n';
    // The filter form returns every declared sub-command; without a filter only those chosen on
    // the command line would be listed.
    const auto subcommands = app.get_subcommands([](const CLI::App*) { return true; });
    out << ".SH SYNOPSIS\n.B " << manual.name << '\n'
        << (subcommands.empty() ? "[\\fIOPTIONS\\fR]\n" : "\\fICOMMAND\\fR [\\fIOPTIONS\\fR]\n");
    out << ".SH DESCRIPTION\n";
    for (std::size_t i = 0; i < manual.description.size(); ++i)
        out << (i == 0 ? "" : ".PP\n") << Escape(manual.description[i]) << '\n';
    out << ".SH OPTIONS\n";
    Options(app, out);
    if (!subcommands.empty()) {
        out << ".SH COMMANDS\n";
        // Only one level deep: sub-commands of a command are not written.
        for (const CLI::App* command : subcommands) {
            out << ".SS \"" << manual.name << ' ' << command->get_name() << "\"\n"
                << Escape(command->get_description()) << '\n';
            Options(*command, out);
        }
    }
    Entries("KEYS", manual.keys, out);
    Entries("ENVIRONMENT", manual.environment, out);
    Entries("FILES", manual.files, out);
    Entries("EXIT STATUS", manual.exitStatus, out);
    if (!manual.seeAlso.empty()) {
        out << ".SH SEE ALSO\n";
        for (std::size_t i = 0; i < manual.seeAlso.size(); ++i)
            out << ".BR " << manual.seeAlso[i] << (i + 1 < manual.seeAlso.size() ? ",\n" : "\n");
    }
}

}  // namespace Velmo::Common::Cli
