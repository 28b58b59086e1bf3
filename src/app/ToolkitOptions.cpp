/*
 * Registers the toolkit's own option names with a command-line parser, so that parsing accepts
 * them instead of failing on an unknown option. The names stand in two tables, and the table a
 * name is in decides whether the parser also consumes a value for it.
 */
#include "ToolkitOptions.h"

#include <QCommandLineParser>

namespace {

// The toolkit takes these with "-" or "--"; those in the first list take a value.
constexpr const char* OptionsWithValue[] = {"platform",      "platformpluginpath",
                                            "platformtheme", "plugin",
                                            "qmljsdebugger", "qwindowgeometry",
                                            "geometry",      "qwindowicon",
                                            "icon",          "qwindowtitle",
                                            "title",         "session",
                                            "display",       "name",
                                            "visual",        "style",
                                            "stylesheet"};
// A name moved to the other table would make the parser swallow the following argument or leave
// its value behind as a positional one.
constexpr const char* Flags[] = {"reverse", "widgetcount", "sync",
                                 "nograb",  "dograb",      "testability"};

// An empty valueName declares a plain switch.
void AddHidden(QCommandLineParser& parser, const char* name, const QString& valueName) {
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

} // namespace

void AddToolkitOptions(QCommandLineParser& parser) {
    // In the parser's default mode "-sync" would be read as the four short options s, y, n and c.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : OptionsWithValue)
        AddHidden(parser, name, "value");
    for (const char* name : Flags)
        AddHidden(parser, name, QString());
}
