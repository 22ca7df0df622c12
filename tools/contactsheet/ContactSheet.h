#pragma once

#include <QImage>
#include <QString>

// One picture that shows every frame template (over a sample photo, as the program
// composes it) and every interface image of a program folder, each with its name.
class ContactSheet
{
public:
    // templateWidth: width of each template's picture on the sheet.
    ContactSheet(const QString &programDir, int templateWidth);

    QImage render(bool templatesOnly) const;

private:
    QString dir;
    int templateWidth;
};
