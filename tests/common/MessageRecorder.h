#pragma once

#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QtTest>

#include <functional>

// Records every message box as (title, text) and answers it with OK, so that
// no modal box waits for a click during a test; or, when asked, shows it and
// presses Return on it.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        MessageBoxes::setHandler([this](QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons) {
            boxes.append(qMakePair(title, text));
            if (onBox)
                onBox();
            if (shown)
                pressReturnOn(icon, title, text, buttons);
            return answer;
        });
    }
    ~MessageRecorder() { MessageBoxes::setHandler({}); }

    QList<QPair<QString, QString>> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // Runs as each box is shown.
    std::function<void()> onBox;
    // Each box is also shown for real, modal, taking the activation from the
    // window, and closed with Return once it has it.
    bool shown = false;

    int count(const QString &text) const
    {
        int n = 0;
        for (const auto &box : boxes)
            n += box.second == text;
        return n;
    }

private:
    static void pressReturnOn(QMessageBox::Icon icon, const QString &title, const QString &text,
                              QMessageBox::StandardButtons buttons)
    {
        QMessageBox box(icon, title, text, buttons);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&box] {
            if (QApplication::activeModalWidget() == &box && box.isActiveWindow())
                QTest::keyClick(&box, Qt::Key_Return);
        });
        closer.start(20);
        box.exec();
    }
};
