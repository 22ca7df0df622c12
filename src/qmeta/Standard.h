#pragma once

#include <QObject>

class QIODevice;

namespace qmeta {

// Common part of the metadata blocks of a file: where they are read from.
class Standard : public QObject
{
    Q_OBJECT

public:
    explicit Standard(QObject *parent = nullptr);

    QIODevice *device = nullptr;
    // File position where the block starts.
    qint64 offset = 0;
};

} // namespace qmeta
