#pragma once

#include <QTextDocument>

// The text document of a caption. A caption's rich text comes from project files, which
// come from outside: an image it names must not make the program read a local file (a
// device or a pipe would hang or exhaust it). Only pictures carried in the text itself
// (data URLs) and the program's own resources are loaded. Text whose layout could grow
// beyond any page is shown by its words alone: the toolkit's layout stops making progress
// once a document is some millions of units tall, and the window would freeze. So is text
// with more tags or tables than the toolkit reads and lays out quickly.
class TbCaptionDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit TbCaptionDocument(QObject *parent = nullptr);

    // Sets the caption's rich text, or its words alone when the rich text is too tall or
    // too deeply built to read and lay out in good time.
    void setCaptionHtml(const QString &html);
    // The words of a caption's rich text, read within the same limits.
    static QString captionWords(const QString &html);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
