#pragma once

#include "TestLimits.h"

#include "app/TolDialog.h"

#include <QtTest>

// Lets the event loop run until the main window awaits no answer of CUPS
// (the list, a selection, a write, the status words); false only when one is
// still awaited after a minute.
inline bool waitForCups(const TolDialog &window)
{
    return QTest::qWaitFor([&window] { return !window.awaitsCups() && !window.readsStatuses(); },
                           TestLimits::waitMs);
}

// The same after a row was chosen, until its selection has an outcome: the
// title names the queue, or none when it could not be selected. Nothing
// pending only implies it: a row chosen during a write is selected once the
// write has ended.
inline bool waitForSelection(const TolDialog &window, const QString &queue)
{
    const QString none = TolDialog::tr("Tolvane Vellumark");
    return QTest::qWaitFor(
        [&] {
            const QString title = window.windowTitle();
            return !window.awaitsCups() && !window.readsStatuses()
                   && (title == none + QStringLiteral(" - ") + queue || title == none);
        },
        TestLimits::waitMs);
}
