#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// A deferred piece of work: off at start, interval 100 ms. Switching it on while it is on
// changes nothing, so one pending run serves every request; the handler switches it off at the
// end of its run (if it does not, it runs again, as a repeating timer would).
class OneShotTimer : public QObject {
public:
    explicit OneShotTimer(QObject* parent = nullptr);
    ~OneShotTimer() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void switchOn() { setEnabled(true); }
    void switchOff() { setEnabled(false); }

    const QString& tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }

    // Runs the handler now, as the elapsed interval would.
    void fire();

    std::function<void()> onTimer;

    // Runs every timer that is on, again and again, until none is on (bounded, so a handler that
    // never switches itself off cannot hang a test). Returns the number of runs.
    static int runPending(int maxRuns = 10000);

private:
    QTimer timer_;
    bool enabled_ = false;
    QString tag_;
};
