// Stand-ins for sudo, su and the driver's PPD writer, first on PATH for as
// long as the object lives, so that a root write runs as an ordinary user:
// the password they take is the one set here, the writer records its
// arguments. And a way to answer the password prompt once it opens.
#pragma once

#include "dialogs/PasswordPrompt.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class RootStandIns
{
public:
    RootStandIns()
        : path(qgetenv("PATH"))
    {
        // Each takes the folder it lives in as %1: the expected password is
        // in "password", the writer records its arguments in "args", sudo
        // logs its first argument of every run in "sudo.log".
        write("sudo", R"sh(#!/bin/sh
echo "$1" >> '%1/sudo.log'
[ "$1" = -k ] && exit 0
[ "$1" = -S ] && [ "$2" = -p ] && [ "$#" -ge 3 ] && [ -z "$3" ] || exit 90
shift 3
IFS= read -r given || exit 91
[ "$given" = "$(cat '%1/password')" ] || exit 1
exec "$@"
)sh");
        write("su", R"sh(#!/bin/sh
[ "$1" = -c ] && [ "$#" -eq 2 ] || exit 90
IFS= read -r given || exit 91
[ "$given" = "$(cat '%1/password')" ] || exit 1
exec sh -c "$2"
)sh");
        write("tolPPDWrite_H", R"sh(#!/bin/sh
: > '%1/args'
for arg in "$@"; do printf '%s\n' "$arg" >> '%1/args'; done
echo "normal output"
exit 0
)sh");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    }
    ~RootStandIns() { qputenv("PATH", path); }

    // False when a stand-in could not be written.
    bool isReady() const { return ready; }

    void setPassword(const QString &password)
    {
        QFile file(filePath("password"));
        ready = ready && file.open(QIODevice::WriteOnly) && file.write(password.toUtf8()) >= 0;
    }

    QString filePath(const char *name) const
    {
        return bin.path() + QLatin1Char('/') + QLatin1String(name);
    }

    // The lines of one of the stand-ins' records.
    QStringList lines(const char *name) const
    {
        QFile file(filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Empties the records.
    void forget()
    {
        for (const char *name : {"args", "sudo.log", "marker"})
            QFile::remove(filePath(name));
    }

    QString folder() const { return bin.path(); }

private:
    void write(const char *name, const char *text)
    {
        QFile file(filePath(name));
        ready = ready && file.open(QIODevice::WriteOnly)
                && file.write(QString::fromUtf8(text).arg(bin.path()).toUtf8()) > 0;
        file.close();
        ready = ready
                && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
    }

    QTemporaryDir bin;
    QByteArray path;
    bool ready = bin.isValid();
};

// Runs STEPS on the password prompt once it is up; a prompt still open
// afterwards is closed, so that a fault cannot hang the test.
inline void whenPromptOpens(QObject *owner, std::function<void(PasswordPrompt *)> steps)
{
    auto *poll = new QTimer(owner);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, steps] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *prompt = qobject_cast<PasswordPrompt *>(widget);
            if (prompt && prompt->isVisible()) {
                poll->stop();
                poll->deleteLater();
                steps(prompt);
                prompt->reject();
                return;
            }
        }
    });
    poll->start();
}

// Types the password into the prompt and presses its OK.
inline void answerPrompt(PasswordPrompt *prompt, const QString &password)
{
    prompt->findChild<QLineEdit *>()->setText(password);
    prompt->findChild<QPushButton *>()->click();
}
