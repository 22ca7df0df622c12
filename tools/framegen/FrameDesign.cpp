/*
 * Reads a design from a JSON file and answers lookups in it. Loading checks the file size and the
 * windows strictly, because a bad window makes the design unusable, while colours and options are
 * kept as raw JSON and fall back to the caller's default when they are looked up. A block for the
 * chosen paper is laid over the root before anything is read, so the later steps need not know
 * about papers.
 */
#include "FrameDesign.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr qint64 MaxDesignFileSize = 256 * 1024;

// A missing value, one that is not a string and a string that names no colour give the fallback
// alike.
QColor parseColor(const QJsonValue &value, const QColor &fallback)
{
    const QColor c = QColor::fromString(value.toString());
    return c.isValid() ? c : fallback;
}

// On failure out may still hold the windows read before the bad one, so use it only after true.
bool readWindows(const QJsonArray &list, QList<FrameDesign::Window> &out, QString &error)
{
    out.clear();
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        FrameDesign::Window w;
        w.shape = o.value(QStringLiteral("shape")).toString();
        // An entry that is not an object or has no shape ends up here too, as its shape reads as
        // empty.
        if (w.shape != QLatin1String("ball") && w.shape != QLatin1String("oval") &&
            w.shape != QLatin1String("heart") && w.shape != QLatin1String("star")) {
            error = QStringLiteral("unknown window shape \"%1\"").arg(w.shape);
            return false;
        }
        w.centre = QPointF(o.value(QStringLiteral("cx")).toDouble(0.5),
                           o.value(QStringLiteral("cy")).toDouble(0.45));
        w.size = o.value(QStringLiteral("size")).toDouble(0.7);
        w.rotate = o.value(QStringLiteral("rotate")).toDouble(0);
        w.aspect = o.value(QStringLiteral("aspect")).toDouble(1.0);
        // The lower limits are exclusive and the upper ones inclusive: an aspect of 0.2 is
        // refused, 5 is accepted. The check covers shapes other than ovals as well.
        if (w.size <= 0 || w.size > 1.5 || w.aspect <= 0.2 || w.aspect > 5) {
            error = QStringLiteral("window size or aspect out of range");
            return false;
        }
        out.append(w);
    }
    if (out.isEmpty()) {
        error = QStringLiteral("a design needs at least one window");
        return false;
    }
    return true;
}

} // namespace

// The design is filled in step by step, so after a false return it may be partly overwritten.
bool FrameDesign::load(const QString &path, const QString &paper, FrameDesign &design,
                       QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > MaxDesignFileSize) {
        error = QStringLiteral("%1 is too large for a design file").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    QJsonObject root = doc.object();
    // A block named after the paper replaces the keys it gives.
    const QJsonObject paperBlock = root.value(QStringLiteral("paper") + paper).toObject();
    // Replacement works on whole top-level keys. A paper block with its own "options" drops the
    // root's options entirely, so it has to repeat those it wants to keep.
    for (auto it = paperBlock.begin(); it != paperBlock.end(); ++it)
        root.insert(it.key(), it.value());

    design.theme = root.value(QStringLiteral("theme")).toString();
    // A value that is not a whole number gives seed 1. A negative one wraps around, so -1 becomes
    // the largest 64-bit value.
    design.seed = quint64(root.value(QStringLiteral("seed")).toInteger(1));
    design.colorTable = root.value(QStringLiteral("colors")).toObject();
    design.options = root.value(QStringLiteral("options")).toObject();
    if (!readWindows(root.value(QStringLiteral("windows")).toArray(), design.windows, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    const QJsonObject rim = root.value(QStringLiteral("rim")).toObject();
    design.rim.shadow = rim.value(QStringLiteral("shadow")).toDouble(0);
    design.rim.shadowBlur = rim.value(QStringLiteral("shadowBlur")).toDouble(20);
    const QJsonArray offset = rim.value(QStringLiteral("shadowOffset")).toArray();
    // Without exactly two entries the offset already in design stays, which is (0, 8) in a fresh
    // one.
    if (offset.size() == 2)
        design.rim.shadowOffset = QPointF(offset.at(0).toDouble(), offset.at(1).toDouble());
    design.rim.feather = rim.value(QStringLiteral("feather")).toDouble(0);
    design.rim.shadowColor =
        parseColor(rim.value(QStringLiteral("shadowColor")), design.rim.shadowColor);
    return true;
}

QColor FrameDesign::color(const QString &name, const QColor &fallback) const
{
    return parseColor(colorTable.value(name), fallback);
}

// Entries that do not parse are dropped, so the list can be shorter than in the file, or empty.
// Callers supply their own palette then.
QList<QColor> FrameDesign::colors(const QString &name) const
{
    QList<QColor> out;
    const QJsonArray list = colorTable.value(name).toArray();
    for (const QJsonValue &v : list) {
        const QColor c = parseColor(v, QColor());
        if (c.isValid())
            out.append(c);
    }
    return out;
}

// Text and booleans are not converted to numbers: they give the fallback.
double FrameDesign::option(const QString &name, double fallback) const
{
    return options.value(name).toDouble(fallback);
}

QString FrameDesign::textOption(const QString &name, const QString &fallback) const
{
    return options.value(name).toString(fallback);
}
