#pragma once
// The picture files of the graph views: the save dialog for a bitmap and the write that
// replaces a read-only file and reports a failure.
#include <QString>

class QImage;
class QWidget;

// Asks for the name of a bitmap file, proposing a name; ".bmp" is appended to a name
// that does not end in it (in any case). Empty when the user cancels. The name is used
// as chosen, whatever characters it holds.
QString AskBitmapFileName(QWidget* owner, const QString& title, const QString& proposed);
// Writes the picture as a bitmap. A read-only file is replaced; a failed write leaves
// the old file as it was and shows "Error trying to save to file: " + path. False then.
bool SaveBitmapFile(const QImage& image, const QString& path);
