#pragma once

#include "Standard.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>

namespace qmeta {

// The IPTC datasets (record 2) of a file: where each known dataset is. Repeatable datasets
// keep every occurrence, the others only the last.
class Iptc : public Standard
{
    Q_OBJECT

public:
    explicit Iptc(QObject *parent = nullptr);

    bool read(QIODevice *device, qint64 pos);
    // The value of the dataset whose number byte is at pos; empty for an unknown number.
    // Leaves the device after the value.
    QByteArray dataset(qint64 pos);

    QList<int> repeatable;
    QHash<int, QString> names;
    // Dataset number to the file position of its number byte.
    QMultiHash<int, qint64> entries;
};

} // namespace qmeta
