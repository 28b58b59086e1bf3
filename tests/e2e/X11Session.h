#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// A private X server (Xvfb on a display number it picks itself) and the X tools that drive
// programs on it. Every program runs from an argument list; no shell is involved.
class X11Session {
public:
    X11Session() : X11Session(QSize(1024, 768)) {}
    // A screen of the given size in pixels.
    explicit X11Session(QSize screen);
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    bool IsRunning() const { return !Display.isEmpty(); }
    // The environment for a program on this display: the parent's, with DISPLAY replaced and a
    // home of the session's own, so that no program touches the user's settings or files.
    QProcessEnvironment Environment() const;

    // Starts the game on this display as an X client, its output on the test's; the extra
    // variables join its environment. False when it does not start. Every start of one
    // session shares its home, and so the game's settings and kept game.
    bool StartGame(QProcess& game, const QString& program, const QProcessEnvironment& extra = {},
                   const QStringList& arguments = {}) const;

    // Runs a tool to its end and gives its standard output; nothing when it fails.
    std::optional<QString> Run(const QString& program, const QStringList& arguments,
                               int timeoutMs = 10000) const;
    // The first window whose name matches the pattern, polled until the timeout.
    std::optional<QString> WaitForWindow(const QString& namePattern, int timeoutMs) const;
    bool WaitForNoWindow(const QString& namePattern, int timeoutMs) const;
    bool HasWindow(const QString& namePattern) const;

    // The whole screen, also saved under the given path for a person to look at.
    QImage Screenshot(const QString& savePath) const;

private:
    QProcess Server;
    QString Display;
    QTemporaryDir Home;
};
