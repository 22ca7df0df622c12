#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Groups the steps of one turn of the mouse wheel into one burst: the first step opens
// it, and it closes when the wheel has rested for a moment or when another action comes
// first. Whatever treats a wheel zoom as one change (one step to undo) hears of a burst
// here, and only here.
class TbWheelBurst : public QObject
{
public:
    // `report` hears true when a burst opens and false when it closes.
    explicit TbWheelBurst(std::function<void(bool)> report, QObject *parent = nullptr);

    // One step of the wheel: opens a burst if none is open and keeps it open.
    void step();
    // Closes the open burst at once; nothing happens when none is open.
    void finish();
    bool isOpen() const { return open; }
    // How long the wheel rests before its burst closes (RestMs unless set).
    void setRestInterval(int ms) { rest.setInterval(ms); }

    static constexpr int RestMs = 500;

private:
    std::function<void(bool)> report;
    QTimer rest;
    bool open = false;
};
