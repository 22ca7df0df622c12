#pragma once

// Element helpers shared by the project description and the application configuration.
// Every value is the text of its own element; no attributes are used.

#include <QString>

class QDomDocument;
class QDomElement;

bool appendTextElement(QDomDocument &doc, QDomElement &parent, const QString &tag,
                       const QString &text);
bool appendIntElement(QDomDocument &doc, QDomElement &parent, const QString &tag, int value);
bool appendUIntElement(QDomDocument &doc, QDomElement &parent, const QString &tag, quint32 value);
bool appendRealElement(QDomDocument &doc, QDomElement &parent, const QString &tag, double value);

// Each returns false for a null element and leaves out unchanged. The numeric readers
// also leave out unchanged when the text does not start with a number.
bool readElementText(const QDomElement &element, QString &out);
bool readElementInt(const QDomElement &element, int &out);
bool readElementUInt(const QDomElement &element, quint32 &out);
bool readElementReal(const QDomElement &element, double &out);

// Value forms of the files.
QString formatXmlReal(double value);
bool parseLeadingInt(const QString &text, qint64 &out);
bool parseLeadingReal(const QString &text, double &out);
QString encodeContent(const QString &content);
QString decodeContent(const QString &encoded);
