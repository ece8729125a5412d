#include "core/cli/CommandLineConvention.h"

#include "core/cli/ManPageWriter.h"

#include <fmt/format.h>

#include <ostream>
#include <regex>

namespace Velmo::Common::Cli {

namespace {

// The sub-command the error happened in: the last one chosen, at any depth.
const CLI::App& Failing(const CLI::App& app) {
    const auto chosen = app.get_subcommands();
    return chosen.empty() ? app : Failing(*chosen.back());
}

std::string FullName(const CLI::App& app) {
    const CLI::App* parent = app.get_parent();
    return parent == nullptr ? app.get_name() : FullName(*parent) + " " + app.get_name();
}

// " of code" for an error in velmo-levels code; nothing at the top, which the line's prefix names.
std::string Within(const CLI::App& failing, const char* word) {
    if (failing.get_parent() == nullptr) return {};
    const std::string name = FullName(failing);
    return std::string(" ") + word + " " + name.substr(name.find(' ') + 1);
}

std::string SubcommandList(const CLI::App& app) {
    std::string names;
    const auto subcommands = app.get_subcommands([](const CLI::App*) { return true; });
    for (std::size_t i = 0; i < subcommands.size(); ++i)
        names += (i == 0 ? "" : i + 1 == subcommands.size() ? " or " : ", ") + subcommands[i]->get_name();
    return names;
}

// What a value of this option is, from its type: "a whole number", "a number" or "a value".
std::string Kind(const CLI::App& app, const std::string& name) {
    const CLI::Option* option = app.get_option_no_throw(name);
    const std::string type = option != nullptr ? option->get_type_name() : std::string();
    if (type.rfind("INT", 0) == 0 || type.rfind("UINT", 0) == 0) return "a whole number";
    if (type.rfind("FLOAT", 0) == 0) return "a number";
    return "a value";
}

// Terms in a column as wide as the short ones need; a longer term has a line of its own.
std::string Column(const std::vector<ManualEntry>& entries) {
    constexpr std::size_t Widest = 24;
    std::size_t width = 0;
    for (const auto& entry : entries)
        if (entry.term.size() <= Widest) width = std::max(width, entry.term.size());
    std::string text;
    for (const auto& entry : entries) {
        if (entry.term.size() > width) text += "  " + entry.term + "\n";
        text += fmt::format("  {:<{}}  {}\n", entry.term.size() > width ? "" : entry.term, width, entry.text);
    }
    return text;
}

}  // namespace

void CommandLineConvention::Apply(CLI::App& app, const ProgramManual& manual, std::ostream& out) {
    app.footer(HelpFooter(manual));
    // Hidden: the build writes the manual pages with it, and --help lists only what players use.
    app.add_flag_callback(
           "--man-page",
           [&app, &manual, &out] {
               ManPageWriter::Write(app, manual, out);
               throw CLI::Success();
           },
           "Print the manual page")
        ->group("");
}

int CommandLineConvention::Exit(const CLI::App& app, const CLI::Error& error, std::ostream& out,
                                std::ostream& err) {
    if (dynamic_cast<const CLI::Success*>(&error) != nullptr ||
        dynamic_cast<const CLI::CallForHelp*>(&error) != nullptr ||
        dynamic_cast<const CLI::CallForAllHelp*>(&error) != nullptr ||
        dynamic_cast<const CLI::CallForVersion*>(&error) != nullptr)
        return app.exit(error, out, err);
    const CLI::App& failing = Failing(app);
    // One line, whatever was typed: a value's line breaks and terminal escapes are not echoed.
    std::string line = Message(failing, error);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    err << app.get_name() << ": " << line << '\n'
        << CLI::Formatter().make_usage(&failing, FullName(failing));
    return UsageError;
}

std::string CommandLineConvention::Message(const CLI::App& failing, const CLI::Error& error) {
    const std::string text = error.what();
    std::smatch match;
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr ||
        dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // Our checks say "wants ...": "--autoplay: wants ..." reads "--autoplay wants ...".
        if (std::regex_match(text, match, std::regex("(\\S+): (wants .*)")))
            return match[1].str() + " " + match[2].str();
        if (std::regex_match(text, match, std::regex("Could not convert: (\\S+) = (.*)")))
            return fmt::format("{} wants {}, got '{}'", match[1].str(), Kind(failing, match[1].str()),
                               match[2].str());
        if (std::regex_match(text, match, std::regex("The value (.*) is not an allowed value for (\\S+)")))
            return fmt::format("{} wants {}, got '{}'", match[2].str(), Kind(failing, match[2].str()),
                               match[1].str());
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr &&
        std::regex_match(text, match,
                         std::regex("The following arguments? (?:was|were) not expected: ([\\s\\S]*)"))) {
        const std::string extra = match[1].str();
        const std::string first = extra.substr(0, extra.find(' '));
        return first.rfind('-', 0) == 0
                   ? fmt::format("{} is not an option{}", first, Within(failing, "of"))
                   : fmt::format("unexpected argument '{}'{}", first, Within(failing, "to"));
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
        std::regex_match(text, match, std::regex("(\\S+): \\d+ required .* missing")))
        return fmt::format("{} wants {}", match[1].str(), Kind(failing, match[1].str()));
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && text.rfind("A subcommand", 0) == 0) {
        // An unknown option in front of the command is the mistake to name, not the missing command.
        const auto extras = failing.remaining();
        if (!extras.empty() && extras.front().rfind('-', 0) == 0)
            return fmt::format("{} is not an option{}", extras.front(), Within(failing, "of"));
        return fmt::format("a command is missing{}: {}", Within(failing, "after"), SubcommandList(failing));
    }
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr &&
        std::regex_match(text, match, std::regex("(\\S+) requires (.*)")))
        return fmt::format("{} goes with {}", match[1].str(), match[2].str());
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr &&
        std::regex_match(text, match, std::regex("(\\S+) excludes (.*)")))
        return fmt::format("{} cannot go with {}", match[1].str(), match[2].str());
    return text;
}

std::string CommandLineConvention::HelpFooter(const ProgramManual& manual) {
    std::string text;
    if (!manual.keys.empty()) text += "Keys:\n" + Column(manual.keys) + "\n";
    if (!manual.environment.empty()) text += "Environment:\n" + Column(manual.environment) + "\n";
    text += fmt::format("The manual page {}(6) also lists the files {} writes and its exit codes.\n",
                        manual.name, manual.name);
    return text;
}

}  // namespace Velmo::Common::Cli
