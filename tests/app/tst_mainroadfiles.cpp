// The printer's ".cfg" file and profiles as the activated main window reads
// and writes them against a private cupsd: files that are no regular files,
// links, oversized and read-only files, files gone at Cancel, a queue's file
// that no profile replaces, and a file-size limit at Apply.
#include "HangGuard.h"
#include "MainRoadFixture.h"
#include "OpenCounter.h"
#include "SandboxCups.h"
#include "TestMain.h"

#include "dialogs/ProfileDialog.h"
#include "dialogs/ProfileEditDialog.h"
#include "dialogs/ProfileSaveDialog.h"
#include "system/CupsConnection.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The box texts are compared word for word. initTestCase sets LANG and LC_ALL to C, so the window
// shows these untranslated English strings.
const QString applied = QStringLiteral("Settings applied.");
const QString notSaved = QStringLiteral("The settings could not be saved.");
const QString notAnswering =
    QStringLiteral("The printing system (CUPS) is not answering.\nThe printer list will be "
                   "filled again as soon as it answers.");

// Uses lstat, so a symbolic link counts as not regular even when its target is a regular file. The
// link and FIFO cases rely on this to prove the path itself was replaced.
bool isRegularFile(const QString &path)
{
    struct stat info
    {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Creates or truncates the file. Returns false when the open fails or fewer bytes than given were
// written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Shows the window and lets the desktop activate it, as a user's would be.
bool activate(RoadWindow &window)
{
    // The window only counts as ready once the desktop has made its dialog active.
    // qWaitForWindowActive returns false if that does not happen within its wait.
    window.dialog.activateWindow();
    return QTest::qWaitForWindowActive(&window.dialog);
}

} // namespace

// initTestCase starts one sandbox cupsd, which every slot shares. init gives each slot a fresh
// RoadSession, which cleanup destroys again.
class MainRoadFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window refuses root, so the whole case is skipped rather than failing slot by slot.
        if (geteuid() == 0)
            QSKIP("the window refuses root; run as an ordinary user");
        qputenv("USER", "mainroadfiles");
        qputenv("LANG", "C");
        qputenv("LC_ALL", "C");
        // Two queues are made from PPD files, Q1 and Rbor. On failure, errorText gives the reason
        // in the test log.
        QVERIFY2(cups.start({{"queue-tolvane.ppd", "Q1"}, {"queue-rbor.ppd", "Rbor"}}),
                 qPrintable(cups.errorText()));
    }

    void init() { session.reset(new RoadSession); }
    void cleanup()
    {
        // The session goes first. The check then fails if anything left the shared option model
        // set after the window and session are gone.
        session.reset();
        QCOMPARE(AppState::optionModel, nullptr);
    }

    void unusualSettingsFilesReadAsNothingSaved_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("pageSize"); // what the tab shows
        QTest::addColumn<int>("opens");        // of the file, during selection
        // Only a regular file is opened, once, and its PageSize=A5 shows. A FIFO or a 100 MB file
        // is never opened, so the tab keeps A4.
        QTest::newRow("regular file, read once") << "regular"
                                                 << "A5" << 1;
        QTest::newRow("FIFO") << "fifo"
                              << "A4" << 0;
        QTest::newRow("100 MB") << "huge"
                                << "A4" << 0;
    }

    void unusualSettingsFilesReadAsNothingSaved()
    {
        QFETCH(QString, kind);
        QFETCH(QString, pageSize);
        QFETCH(int, opens);
        const QString path = session->cfgPath("Q1");
        // The part after the semicolon is A4 in every row, before and after Apply.
        const QByteArray saved = "PageSize=A5;A4\nDuplex=None;None\n";
        if (kind == "fifo") {
            // mkfifo fails on an existing path, so the settings file must not exist yet when the
            // slot starts.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else {
            QByteArray padding;
            // Pads past 500000 bytes with unique keys. The first line, "Note0=saved text\n", is 17
            // bytes, so the next key is Note17.
            while (padding.size() < 500000)
                padding += "Note" + QByteArray::number(padding.size()) + "=saved text\n";
            QVERIFY(writeFile(path, saved + padding));
            // truncate extends the file to 100000000 bytes without writing them. The saved lines
            // stay at its start.
            if (kind == "huge")
                QCOMPARE(truncate(QFile::encodeName(path).constData(), 100000000), 0);
        }
        // Counting starts before the window exists, so opens made during selection are included.
        OpenCounter counter(path);
        QVERIFY(counter.isWatching());

        RoadWindow window;
        QVERIFY(activate(window));
        {
            // A FIFO opened for reading would wait for a writer for ever.
            const HangGuard guard("selecting a printer whose settings file is unusual");
            // The guard covers only the selection, where opening a FIFO for reading could block.
            QVERIFY(window.select("Q1"));
        }
        QCOMPARE(window.tab->pageSize->currentText(), pageSize);
        QCOMPARE(counter.opens(), opens);
        // An unusual settings file is treated as nothing saved, not reported as an error.
        QVERIFY(session->boxes.boxes.isEmpty());

        // Apply puts a regular file in its place.
        window.click(QDialogButtonBox::Apply);
        QCOMPARE(session->boxes.count(applied), 1);
        QVERIFY(isRegularFile(path));
        // The expected lines are the same in every row apart from PageSize. None of the 500 KB of
        // Note lines appear.
        QCOMPARE(
            session->cfgLinesOf("Q1"),
            QStringList({"Duplex=None;None", "PageSize=" + pageSize + ";A4", "StandInNote=kept"}));
    }

    void linksAreReplacedNotFollowed()
    {
        const QString target = session->work.path() + "/someone-elses";
        const QByteArray precious = "PageSize=A5;A4\nsomeone else's lines\n";
        QVERIFY(writeFile(target, precious));
        // Both the printer's file and the profile Mine.cfg are links to one file outside the
        // settings folder.
        QVERIFY(QFile::link(target, session->cfgPath("Q1")));
        QVERIFY(QFile::link(target, session->userDir() + "Mine.cfg"));

        RoadWindow window;
        QVERIFY(activate(window));
        QVERIFY(window.select("Q1"));
        QCOMPARE(window.tab->pageSize->currentText(), QString("A4")); // a link is nothing saved
        // Choosing Letter makes Apply write something new, which must land in a new regular file
        // and not in the link's target.
        QVERIFY(window.tab->choose(window.tab->pageSize, "Letter"));
        window.click(QDialogButtonBox::Apply);
        QCOMPARE(session->boxes.count(applied), 1);
        QVERIFY(isRegularFile(session->cfgPath("Q1")));
        QVERIFY(session->cfgLinesOf("Q1").contains("PageSize=Letter;A4"));

        // "Save As..." under the name of the linked profile.
        window.buttonWithText("Save As...")->click();
        // The dialog is looked up after the click, so Save As must have created it as a child of
        // the window's dialog.
        auto *save = window.dialog.findChild<ProfileSaveDialog *>();
        QVERIFY(save && save->isVisible());
        save->findChild<QLineEdit *>()->setText("Mine");
        save->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // A hidden dialog shows OK was taken with the name of the existing linked profile.
        QVERIFY(!save->isVisible());
        QVERIFY(isRegularFile(session->userDir() + "Mine.cfg"));
        QVERIFY(RoadSession::readFile(session->userDir() + "Mine.cfg").startsWith("[Profile]\n"));

        // Neither the Apply write nor the Save As write went through a link: the target's bytes
        // are unchanged.
        QCOMPARE(RoadSession::readFile(target), precious);
    }

    void readOnlySettingsFileIsReplaced()
    {
        RoadWindow window;
        QVERIFY(activate(window));
        QVERIFY(window.select("Q1"));
        // setPermissions fails on a missing file, so this also proves that selecting Q1 wrote the
        // file.
        QVERIFY(QFile::setPermissions(session->cfgPath("Q1"), QFileDevice::ReadOwner));
        QVERIFY(window.tab->choose(window.tab->pageSize, "Letter"));
        window.click(QDialogButtonBox::Apply);
        // Exactly one box, and it is the success box. A read-only file is replaced without any
        // error shown.
        QCOMPARE(session->boxes.boxes.size(), 1);
        QCOMPARE(session->boxes.boxes.first().second, applied);
        QVERIFY(session->cfgLinesOf("Q1").contains("PageSize=Letter;A4"));
    }

    void cancelWithVanishedFileShowsNoBox_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::newRow("printer file") << false;
        QTest::newRow("loaded profile") << true;
    }

    void cancelWithVanishedFileShowsNoBox()
    {
        QFETCH(bool, profile);
        // The profile exists before the window opens, so the Profiles dialog lists it as "Gone".
        const QString profilePath = session->userDir() + "Gone.cfg";
        QVERIFY(writeFile(profilePath,
                          "[Profile]\n[Tolvane Test]\nProfileDescription=\nPageSize=A5\n"));

        RoadWindow window;
        QVERIFY(activate(window));
        QVERIFY(window.select("Q1"));
        // In the printer-file row, the file removed is the one selecting Q1 wrote.
        QString vanished = session->cfgPath("Q1");
        if (profile) {
            window.buttonWithText("Profiles...")->click();
            auto *dialog = window.dialog.findChild<ProfileDialog *>();
            auto *table = dialog->findChild<QTableWidget *>();
            const QList<QTableWidgetItem *> rows = table->findItems("Gone", Qt::MatchExactly);
            QCOMPARE(rows.size(), 1);
            table->setCurrentCell(rows.first()->row(), 0);
            auto *box = dialog->findChild<QDialogButtonBox *>();
            // Clicking every AcceptRole button loads the selected profile. The A5 check below
            // confirms it was loaded.
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->click();
            }
            QCOMPARE(window.tab->pageSize->currentText(), QString("A5"));
            vanished = profilePath;
        }
        // QFile::remove fails on a missing path, so the file must exist just before Cancel.
        QVERIFY(QFile::remove(vanished));
        window.button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!window.dialog.isVisible());
        // value(0) gives an empty pair when there are no boxes, so the message names the first box
        // only on failure.
        QVERIFY2(session->boxes.boxes.isEmpty(), qPrintable(session->boxes.boxes.value(0).second));
        // Cancel must not write the vanished file back.
        QVERIFY(!QFileInfo::exists(vanished));
    }

    void listedQueueNamesAreNoProfileNames_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("name");
        // The queue comes while the dialog is open, before OK.
        QTest::addColumn<bool>("listedLater");
        // CUPS falls silent when the profile is loaded, before the rename:
        // the list is emptied.
        QTest::addColumn<bool>("silent");
        // A printer's file that comes into the folder (none when empty):
        // while the dialog is open, before OK, or while "replace it?" waits
        // for its answer.
        QTest::addColumn<QString>("comes");
        // With "open", the file arrives before OK is clicked. With "question", it arrives from the
        // box hook while the question is shown.
        QTest::addColumn<QString>("when");
        // Q1 and q1 are listed queues; Q3 becomes one while the form is open. old-queue has only a
        // leftover .cfg file.
        QTest::newRow("Save As, another queue's name")
            << false << "Q1" << false << false << QString() << QString();
        QTest::newRow("Save As, in another case")
            << false << "q1" << false << false << QString() << QString();
        QTest::newRow("Save As, a queue listed while open")
            << false << "Q3" << true << false << QString() << QString();
        QTest::newRow("rename, another queue's name")
            << true << "Q1" << false << false << QString() << QString();
        QTest::newRow("rename, in another case")
            << true << "q1" << false << false << QString() << QString();
        QTest::newRow("rename, a queue listed while open")
            << true << "Q3" << true << false << QString() << QString();
        QTest::newRow("Save As, an unlisted queue's file")
            << false << "old-queue" << false << false << QString() << QString();
        QTest::newRow("Save As, an unlisted queue's file in another case")
            << false << "Old-QUEUE" << false << false << QString() << QString();
        QTest::newRow("rename, an unlisted queue's file")
            << true << "old-queue" << false << false << QString() << QString();
        QTest::newRow("rename while CUPS is silent")
            << true << "Q1" << false << true << QString() << QString();
        QTest::newRow("rename while CUPS is silent, in another case")
            << true << "q1" << false << true << QString() << QString();
        QTest::newRow("Save As, a printer's file comes while open")
            << false << "new-queue" << false << false << QString("new-queue.cfg")
            << QString("open");
        QTest::newRow("rename, a printer's file in another case comes while open")
            << true << "new-queue" << false << false << QString("New-Queue.cfg") << QString("open");
        QTest::newRow("rename onto a profile, a printer's file in another case comes at the "
                      "question")
            << true << "Other" << false << false << QString("OTHER.cfg") << QString("question");
        QTest::newRow("rename onto a profile, a printer's file takes its place at the question")
            << true << "Other" << false << false << QString("Other.cfg") << QString("question");
    }

    // The queues' PPDs are the sandbox's, not in the local PPD folder, as
    // with a print server: still no profile takes a listed queue's name,
    // whose ".cfg" file shares the folder, nor the name of a queue's file
    // whose queue is not listed now.
    void listedQueueNamesAreNoProfileNames()
    {
        QFETCH(bool, rename);
        QFETCH(QString, name);
        QFETCH(bool, listedLater);
        QFETCH(bool, silent);
        QFETCH(QString, comes);
        QFETCH(QString, when);
        // Both profiles start with "[Profile]", unlike the printer files, which hold plain
        // key=value lines.
        const QByteArray mine = "[Profile]\n[Tolvane TX-4020]\nProfileDescription=\nPageSize=A5\n";
        QVERIFY(writeFile(session->userDir() + "Mine.cfg", mine));
        const QByteArray other = "[Profile]\n[Tolvane TX-4020]\nProfileDescription=\nDuplex=None\n";
        QVERIFY(writeFile(session->userDir() + "Other.cfg", other));
        // Written for a queue that is gone, or whose server is down.
        const QByteArray oldQueue = "Duplex=None;None\nPageSize=Letter;A4\nStandInNote=kept\n";
        QVERIFY(writeFile(session->userDir() + "old-queue.cfg", oldQueue));
        // "Replace it?": yes, as from a user who takes Q1 for a profile.
        session->boxes.answer = QMessageBox::Yes;
        RoadWindow window;
        QVERIFY(activate(window));
        // Selecting Q1 writes its .cfg file. Moving on to Rbor leaves Q1 unselected while its file
        // stays in the folder.
        QVERIFY(window.select("Q1"));
        QVERIFY(window.select("Rbor"));
        const QByteArray q1 = RoadSession::readFile(session->cfgPath("Q1"));
        QVERIFY(q1.contains("PageSize=") && !q1.contains("[Profile]"));
        // This is the expected final listing. printersFileComes adds only a newly named file to
        // it.
        QStringList files = QDir(session->userDir()).entryList(QDir::Files, QDir::Name);
        // Written for a queue whose file comes now, as the window writes one.
        const QByteArray printers = "PageSize=A4;A4\nDuplex=None;None\n";
        const QString question =
            "A profile named \"" + name + "\" already exists. Do you want to replace it?";
        // If the arriving file's name already exists, as with "Other.cfg", it is overwritten and
        // the expected listing does not change.
        auto printersFileComes = [&] {
            QVERIFY(writeFile(session->userDir() + comes, printers));
            if (!files.contains(comes)) {
                files << comes;
                files.sort();
            }
        };
        // Called for each box shown. In "question" rows, the printer's file arrives while the
        // replace question waits for its answer.
        session->boxes.onBox = [&] {
            if (when == "question" && session->boxes.boxes.last().second == question)
                printersFileComes();
        };
        // The scope guards run in reverse order at return, including an early return from a failed
        // QVERIFY. CUPS is thawed first, then the queue is removed, then the hook is unhooked.
        const auto unhook = qScopeGuard([&] { session->boxes.onBox = nullptr; });
        const auto removeQueue = qScopeGuard([&] {
            // Removes the queue added during the form, so later rows start with only Q1 and Rbor.
            if (listedLater)
                cups.run("lpadmin", {"-x", name});
        });
        // The limit is saved so speakAgain can restore it after the silent rows shorten it.
        const int answerLimit = CupsConnection::answerLimitMs();
        const auto speakAgain = qScopeGuard([&] {
            if (silent)
                cups.thaw();
            CupsConnection::setAnswerLimitMs(answerLimit);
        });

        // OK before the name is complete (or listed), OK after, what OK did.
        bool okBefore = false;
        // These start values make both final checks fail if typeAndConfirm never ran. listed
        // starts false only in rows that add a queue.
        bool okAfter = true;
        bool listed = !listedLater;
        auto typeAndConfirm = [&](QDialog *form) {
            auto *field = form->findChild<QLineEdit *>();
            QPushButton *ok = form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            // Ctrl+A selects any text already in the field, so the typed name replaces it.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            // For example, "Q1x" is typed and then backspaced to "Q1". OK is sampled while the
            // name is not yet a taken one. In the listedLater rows, Q3 is not a queue yet when
            // typed.
            QTest::keyClicks(field, listedLater ? name : name + "x");
            okBefore = ok->isEnabled();
            if (listedLater)
                listed = cups.addQueue("queue-tolvane.ppd", name) && window.checkPrintersChanged();
            else
                QTest::keyClick(field, Qt::Key_Backspace);
            if (when == "open")
                printersFileComes();
            QTest::mouseClick(ok, Qt::LeftButton);
            // OK must end up disabled after the click, showing the name was refused.
            okAfter = ok->isEnabled();
            // The form is closed whatever OK did, so control returns to the slot.
            form->reject();
        };
        if (rename) {
            window.buttonWithText("Profiles...")->click();
            auto *profiles = window.dialog.findChild<ProfileDialog *>();
            QVERIFY(profiles->isVisible());
            auto *table = profiles->findChild<QTableWidget *>();
            const QList<QTableWidgetItem *> rows = table->findItems("Mine", Qt::MatchExactly);
            QCOMPARE(rows.size(), 1);
            table->setCurrentCell(rows.first()->row(), 0);
            QPushButton *editButton = nullptr;
            QPushButton *applyButton = nullptr;
            // Buttons are matched by their text. If several match, the last one found wins.
            for (QPushButton *button : profiles->findChildren<QPushButton *>()) {
                editButton = button->text() == "Edit..." ? button : editButton;
                applyButton = button->text() == "Apply" ? button : applyButton;
            }
            if (silent) {
                // Loading the profile asks CUPS, which stays silent: the
                // printer goes and the list is emptied.
                CupsConnection::setAnswerLimitMs(3000);
                QVERIFY(cups.freeze());
                QTest::mouseClick(applyButton, Qt::LeftButton);
                QVERIFY(window.settle());
                // Exactly one not-answering box; the option model is cleared and the printer table
                // is emptied. The Profiles dialog stays open.
                QCOMPARE(session->boxes.count(notAnswering), 1);
                QCOMPARE(AppState::optionModel, nullptr);
                QCOMPARE(window.table()->rowCount(), 0);
                QVERIFY(profiles->isVisible());
            }
            QVERIFY(editButton && editButton->isEnabled());
            // The edit dialog is found before Edit... is clicked, so it already exists as a child
            // of the Profiles dialog.
            auto *edit = profiles->findChild<ProfileEditDialog *>();
            // Edit... runs the dialog modally: typed into once it is up.
            QTimer::singleShot(0, edit, [&] { typeAndConfirm(edit); });
            QTest::mouseClick(editButton, Qt::LeftButton);
            profiles->reject();
        } else {
            window.buttonWithText("Save As...")->click();
            auto *save =
                window.dialog.findChild<ProfileSaveDialog *>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(save->isVisible());
            // Save As returns while its dialog is shown, so the form is typed into directly.
            typeAndConfirm(save);
        }
        QVERIFY(listed);
        QVERIFY(okBefore);
        // The listed queue's file and the other files are byte for byte what they were before the
        // form.
        QCOMPARE(RoadSession::readFile(session->cfgPath("Q1")), q1);
        QCOMPARE(RoadSession::readFile(session->userDir() + "Mine.cfg"), mine);
        QCOMPARE(RoadSession::readFile(session->userDir() + "old-queue.cfg"), oldQueue);
        // Other.cfg holds the printer's bytes only in the row where the printer's file takes its
        // place while the question waits.
        QCOMPARE(RoadSession::readFile(session->userDir() + "Other.cfg"),
                 comes == "Other.cfg" ? printers : other);
        if (!comes.isEmpty())
            QCOMPARE(RoadSession::readFile(session->userDir() + comes), printers);
        // Apart from the file that arrived, no file was added or removed.
        QCOMPARE(QDir(session->userDir()).entryList(QDir::Files, QDir::Name), files);
        // Refused after the answer, not before the question.
        QCOMPARE(session->boxes.count(question), int(when == "question"));
        QVERIFY(!okAfter);
    }

    void applyUnderFileSizeLimitShowsTheBox()
    {
        QProcess child;
        // The limit is set in a separate process, so the test process's own writes are not
        // limited.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--limited-apply")});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Exactly one error box, and Q1's file on disk still has PageSize A4 rather than the
        // chosen Letter.
        QCOMPARE(output.split('\n', Qt::SkipEmptyParts),
                 QStringList({"Error|" + notSaved, "kept: PageSize=A4;A4"}));
    }

private:
    SandboxCups cups;
    std::unique_ptr<RoadSession> session;
};

// Apply under a file-size limit in a process of its own, started as the
// program starts: the limit's signal is ignored, so the write fails.
static int limitedApply()
{
    // SIGXFSZ's default action ends the process. Ignoring it makes a write past the limit fail
    // with an error instead, which the window must report.
    std::signal(SIGXFSZ, SIG_IGN);
    RoadSession session;
    RoadWindow window;
    // Distinct exit codes 4 and 5 show in the parent's exit-code check as the step that failed.
    if (!window.select("Q1") || !window.tab->choose(window.tab->pageSize, "Letter"))
        return 4;
    // getrlimit keeps the hard limit; only the soft limit is lowered, to 8 bytes. This comes after
    // selection, so writes made while selecting are not limited.
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 8;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 5;
    window.click(QDialogButtonBox::Apply);
    // Each box is printed as "title|text", which the parent splits into lines.
    for (const auto &box : session.boxes.boxes)
        std::printf("%s|%s\n", qPrintable(box.first), qPrintable(box.second));
    for (const QString &line : session.cfgLinesOf("Q1")) {
        if (line.startsWith("PageSize="))
            std::printf("kept: %s\n", qPrintable(line));
    }
    // Output is flushed before returning, so the parent reads it all from the pipe.
    std::fflush(stdout);
    return 0;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The child mode is chosen only when that flag is the one argument. Any other arguments go to
    // the test runner.
    if (argc == 2 && QByteArray(argv[1]) == "--limited-apply")
        return limitedApply();
    MainRoadFilesTest test;
    return runTestObject(&test, argc, argv);
}

#include "tst_mainroadfiles.moc"
