#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

// One accessible object as a screen reader sees it over AT-SPI.
struct AccessibleNode {
    int Depth = 0; // 0 for the application
    QString Role;  // AT-SPI's role name: "canvas", "label", "list item", ...
    QString Name;
    QString Description;
    QString Text;       // what its text interface holds; null when it has none
    QStringList States; // "showing", "selected", "focused", ...
    QRect Extents;      // its place on the screen; null when it has none

    // One line for a failure message.
    QString Line() const {
        return QString("%1%2 \"%3\" [%4]%5%6")
            .arg(QString(2 * Depth, ' '), Role, Name, Description,
                 Text.isNull() ? QString() : " text \"" + Text + "\"",
                 States.contains("selected") ? " selected" : "");
    }
};
