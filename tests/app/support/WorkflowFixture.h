#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// What the workflow tests share: a program folder of their own and designs made in code.
namespace WorkflowFixture {

// Fills `dir` as a program folder: a copy of the built program (it makes its own folder
// the working directory, so a link would work in the build's folder), the build's
// installation data and an empty project folder.
bool makeProgramFolder(const QString &dir);
// The program inside a folder made by makeProgramFolder.
QString programIn(const QString &dir);

// A photo with gradients and shapes, so that a misplaced or missing photo shows in pixels.
bool writePhoto(const QString &path, const QSize &size, const char *format);
// The absolute path of a template of the program folder that is the working directory.
QString templatePath(int paperSize, const QString &style, int index = 0);

// A design made through the main window's own operations and saved as `path`: paper,
// style, its first template, `photo` placed at `scale`, and a caption when given.
bool makeProject(const QString &path, int paperSize, int frameStyle, const QString &photo,
                 double scale = 1.0, const QString &caption = QString());

QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace WorkflowFixture
