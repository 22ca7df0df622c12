#pragma once

#include "ProjectProps.h"

#include <QObject>

class QDomDocument;
class TamblePaper;

// The design being edited: paper size, template style and the paper with what stands
// on it. Saved to and restored from the project description.
class RdTambleDoc : public QObject
{
    Q_OBJECT

public:
    explicit RdTambleDoc(QObject *parent = nullptr);

    bool setPaperProps(const ProjectProps &props);
    bool resetPaper(const ProjectProps &props);
    bool save(const QString &path);
    // The description that save writes.
    QDomDocument toDom();
    bool load(const QString &path);

    int paperSize = 0;
    int frameStyle = 1;
    TamblePaper *paper = nullptr;
};
