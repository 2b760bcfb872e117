#pragma once
// The bitmap picture files of the graph views: the save dialog, the name the picture is
// written under, and the write itself, which replaces a read-only file of that name and
// reports a failure naming the file instead of passing it over.
#include <QString>

class QImage;
class QWidget;

// Asks for the picture's file name in a save dialog of that title, proposing `proposed`;
// empty when the user cancels. The name is the one chosen, as BitmapFileName completes it.
QString AskBitmapFileName(QWidget* owner, const QString& title, const QString& proposed);
// The chosen name with ".bmp" appended, unless it already ends in ".bmp" in any case.
QString BitmapFileName(const QString& chosen);
// Writes the picture as a bitmap file; a failure leaves an existing file as it was and
// shows "Error trying to save to file: " + the path. False after that message.
bool SaveBitmapFile(const QImage& image, const QString& path);
