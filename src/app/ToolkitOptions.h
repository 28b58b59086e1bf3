#pragma once

class QCommandLineParser;

// The toolkit's own command-line options (-platform, -display, -style and the others it
// documents), declared hidden, so that the program's options can be checked before the toolkit
// opens a display and still leave the toolkit's to it.
void AddToolkitOptions(QCommandLineParser& parser);
