/*
 * Keeps captions, ticks, visibility and counts in memory, filled through chainable setters and
 * read back through the SheetSource overrides. Captions, ticks and counts are stored and looked up
 * under the string key() builds; an entry never set reads as empty, unticked, hidden or zero.
 */
#pragma once

#include "SheetSource.h"

#include <QHash>
#include <QSet>
#include <QString>

// The window as the sheet sees it: captions, ticks, visibility and row counts by name and index.
class FakeSheetSource : public SheetSource {
public:
    // A negative index gives the bare name, while 0 already counts as an element: ("a", 0) becomes
    // "a(0)", a separate entry from "a".
    static QString key(const QString& name, int index)
    {
        return index < 0 ? name : QString("%1(%2)").arg(name).arg(index);
    }

    FakeSheetSource& set(const QString& name, int index, const QString& text)
    {
        captions_[key(name, index)] = text;
        return *this;
    }
    FakeSheetSource& set(const QString& name, const QString& text) { return set(name, -1, text); }
    FakeSheetSource& tick(const QString& name, int index = -1, bool on = true)
    {
        if (on)
            ticks_.insert(key(name, index));
        else
            ticks_.remove(key(name, index));
        return *this;
    }
    // Stores the name as given, whereas visible() looks up key(name, index), so an element needs
    // its full key here: show("a(2)") makes visible("a", 2) true.
    FakeSheetSource& show(const QString& name, bool on = true)
    {
        if (on)
            shown_.insert(name);
        else
            shown_.remove(name);
        return *this;
    }
    FakeSheetSource& setCount(const QString& name, int index, int n)
    {
        counts_[key(name, index)] = n;
        return *this;
    }

    QString caption(const QString& name, int index = -1) const override { return captions_.value(key(name, index)); }
    bool ticked(const QString& name, int index = -1) const override { return ticks_.contains(key(name, index)); }
    bool visible(const QString& name, int index = -1) const override { return shown_.contains(key(name, index)); }
    int count(const QString& name, int index = -1) const override { return counts_.value(key(name, index)); }

private:
    QHash<QString, QString> captions_;
    QSet<QString> ticks_;
    QSet<QString> shown_;
    QHash<QString, int> counts_;
};
