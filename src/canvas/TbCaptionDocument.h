#pragma once

#include <QTextDocument>

// The text document of a caption. A caption's rich text comes from project files, which
// come from outside: an image it names must not make the program read a local file (a
// device or a pipe would hang or exhaust it). Only pictures carried in the text itself
// (data URLs) and the program's own resources are loaded.
class TbCaptionDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit TbCaptionDocument(QObject *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
