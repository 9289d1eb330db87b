// The profile dialogs against a temporary per-user folder, CUPS PPD folder
// and maker PPD folder: listing, loading, the name rules, the profile limit,
// saving, renaming, deleting and the detail view.

#include "MessageRecorder.h"
#include "ModelFixture.h"
#include "PasteHelpers.h"
#include "TestMain.h"

#include "dialogs/ProfileDialog.h"
#include "dialogs/ProfileEditDialog.h"
#include "dialogs/ProfileSaveDialog.h"
#include "system/AppState.h"
#include "system/SystemPaths.h"
#include "tabs/Tab.h"
#include "tabs/TabOptionCollector.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Should a read of a FIFO block, a writer opens it after a generous while,
// which ends the read, and the test fails by name instead of hanging.
class FifoUnblocker
{
public:
    // The worker thread starts in this initializer list. Because m_thread is declared last, the
    // path, mutex, condition variable and both flags already exist when it first runs. It sleeps
    // for up to two minutes unless finish() wakes it first.
    explicit FifoUnblocker(const QString &fifo)
        : m_path(QFile::encodeName(fifo))
        , m_thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate form returns true as soon as m_done is set, whether that happened
            // before the wait began or on wake-up, and spurious wake-ups are ignored. A finished
            // test therefore never touches the path.
            if (m_wake.wait_for(lock, std::chrono::minutes(2), [this] { return m_done; }))
                return;
            // With O_NONBLOCK, POSIX makes a write-only open of a FIFO that has no reader fail at
            // once instead of waiting. The thread never hangs itself. When a reader is blocked in
            // open, this open succeeds and lets that reader go on.
            const int fd = open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // The flag is set while the unique_lock is still held. finish() reads it only
                // after join(), so the value it returns is the thread's final one.
                m_unblocked = true;
                close(fd);
            }
        })
    {}
    // Joining here ensures the thread is joined even when a QVERIFY returns from the test early.
    // Destroying a std::thread that is still joinable would call std::terminate.
    ~FifoUnblocker() { finish(); }
    // True when the reader had to be set free.
    bool finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // m_done is set under the mutex so that the waiting thread cannot check the predicate,
            // miss the change and then sleep through the notification.
            m_done = true;
        }
        m_wake.notify_all();
        // A second call, such as the destructor after an explicit finish(), skips the join and
        // returns the same m_unblocked value.
        if (m_thread.joinable())
            m_thread.join();
        return m_unblocked;
    }

private:
    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_unblocked = false;
    // This member must stay the last one declared, since it starts running code that uses every
    // member above it.
    std::thread m_thread;
};

// Gives fixed values, as a real tab gives its widgets' values.
class FixedTab : public Tab
{
public:
    explicit FixedTab(QWidget *window)
        : Tab(window)
    {}
    bool hasOptions() override { return true; }
    // Both pairs are fixed. saveProfile expects them back as the lines "Duplex=None" and
    // "PageSize=Ltr".
    QHash<QString, QString> collectOptionValues() override
    {
        return {{QStringLiteral("PageSize"), QStringLiteral("Ltr")},
                {QStringLiteral("Duplex"), QStringLiteral("None")}};
    }
    OptionHash extraSettings() override
    {
        // Two values are inserted under the same key. saveProfile expects both "AccountID=1" and
        // "AccountID=2" in the file, so a duplicate key must not lose a value on the way to disk.
        OptionHash extras;
        extras.insert(QStringLiteral("AccountID"), QStringLiteral("1"));
        extras.insert(QStringLiteral("AccountID"), QStringLiteral("2"));
        return extras;
    }

protected:
    // There are no widgets to build, because every value above is fixed.
    void initTabName() override { tabName = QStringLiteral("Fixed"); }
    void buildUi() override {}
};

// A file that cannot be opened yields an empty array, so a missing file compares unequal to any
// expected non-empty contents.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate ensures that rewriting a file with shorter contents leaves no tail. QVERIFY2 only
// returns from this helper, but it still records the failure against the running test.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

// Returns the first button whose text matches exactly, or nullptr. Callers dereference the result
// directly, so every label they ask for must exist in the dialog.
QPushButton *buttonWithText(QWidget &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QPushButton *okButton(QWidget &dialog)
{
    // Takes the first QDialogButtonBox found, so the dialog must hold one, with an Ok button in
    // it.
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Reads column 0 of each row in display order; row 0 is "Factory Default" in every listing the
// tests check.
QStringList rowTexts(QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, 0)->text();
    return texts;
}

// "Section/Label" to the shown text, for every row of the detail tree.
QMap<QString, QString> detailRows(QTreeWidget *tree)
{
    // Keys look like "Basic/Print size". Two children with the same label in one section collapse
    // into a single key holding the later one's text. Only one level below each section is read.
    QMap<QString, QString> rows;
    for (int s = 0; s < tree->topLevelItemCount(); ++s) {
        const QTreeWidgetItem *section = tree->topLevelItem(s);
        for (int c = 0; c < section->childCount(); ++c) {
            rows.insert(section->text(0) + QLatin1Char('/') + section->child(c)->text(0),
                        section->child(c)->text(1));
        }
    }
    return rows;
}

// Gives the section titles in display order, so a test can check that no other section is shown.
QStringList sectionTitles(QTreeWidget *tree)
{
    QStringList titles;
    for (int s = 0; s < tree->topLevelItemCount(); ++s)
        titles << tree->topLevelItem(s)->text(0);
    return titles;
}

} // namespace

// QtTest runs init() before, and cleanup() after, each test function and each data row. Every case
// therefore starts with fresh folders and AppState values.
class ProfilesTest : public QObject
{
    Q_OBJECT

private:
    // The whole temporary tree is owned here, and resetting it in cleanup() removes every file a
    // test wrote.
    std::unique_ptr<QTemporaryDir> base;
    // All three folder strings end in '/', so path() and the file names below can simply be
    // appended to them.
    QString userDir;
    QString cupsDir;
    QString makerDir;
    // This keeps the model alive while AppState::optionModel points at it.
    std::unique_ptr<tOptionModel> model;

    // For example, "kept" becomes userDir + "kept.cfg". path("twice.cfg") gives "twice.cfg.cfg".
    QString path(const QString &name) const { return userDir + name + QStringLiteral(".cfg"); }
    void selectRow(ProfileDialog &dialog, const QString &text)
    {
        QTableWidget *table = dialog.findChild<QTableWidget *>();
        // indexOf gives -1 when no row has that text, so callers pass only names that are listed.
        table->setCurrentCell(rowTexts(table).indexOf(text), 0);
    }

private slots:
    void init()
    {
        base = std::make_unique<QTemporaryDir>();
        QVERIFY(base->isValid());
        userDir = base->filePath(QStringLiteral("user/"));
        cupsDir = base->filePath(QStringLiteral("cups/"));
        makerDir = base->filePath(QStringLiteral("maker/"));
        for (const QString &dir : {userDir, cupsDir, makerDir})
            QVERIFY(QDir().mkpath(dir));
        // The dialogs are pointed at the temporary folders, and the per-user folder is made empty
        // for each case.
        SystemPaths::setCupsPpdDirectory(cupsDir);
        SystemPaths::setMakerPpdDirectory(makerDir);
        AppState::perUserDirectory = userDir;
        // Starting with no settings file lets listAndLoad tell a load of "Factory Default" apart
        // from a load of a file.
        AppState::settingsFile.clear();
        AppState::constraintsSatisfied = true;
        // The profiles written below name the model "[Tolvane PF-20]". The tests treat this copy,
        // under this file name, as that model's maker PPD, and its detail texts such as "US letter
        // sheet" depend on it.
        QVERIFY(QFile::copy(QStringLiteral(VM_TEST_DATA "/profiles-basic.ppd"),
                            makerDir + QStringLiteral("Tolvane_PF-20.ppd")));
        model = buildModelFromFixture(QStringLiteral(VM_TEST_DATA "/profiles-basic.ppd"));
        QVERIFY(model);
        // The printer is named "Front Desk". listAndLoad still lists a profile of that name, while
        // saveProfile refuses to save one.
        model->setPrinterName(QStringLiteral("Front Desk"));
        AppState::optionModel = model.get();
    }

    void cleanup()
    {
        // The global pointer is cleared before the model it points at is destroyed, so it never
        // dangles between cases.
        AppState::optionModel = nullptr;
        AppState::knownPrinters.clear();
        AppState::settingsFile.clear();
        model.reset();
        base.reset();
    }

    // Only lower-case ".cfg" files with an exact "[Profile]" line, sorted
    // without regard to case, after "Factory Default"; loading points the
    // settings file at the row's file, and at none for the first row.
    void listAndLoad()
    {
        // "beta" has LF line ends, while "Alpha" below has CRLF. Both are expected in the list, so
        // a trailing carriage return does not stop the header line from matching.
        writeAll(path(QStringLiteral("beta")), "[Profile]\n[Tolvane PF-20]\nDuplex=None\n");
        writeAll(path(QStringLiteral("Alpha")), "[Profile]\r\n[Tolvane PF-20]\r\n");
        // This profile shares the printer's name, yet the expected list still shows it.
        writeAll(path(QStringLiteral("Front Desk")),
                 "[Profile]\n[Tolvane PF-20]\nDuplex=None;None\n");
        // This writes "twice.cfg.cfg", which is listed as "twice.cfg", so only the last ".cfg" is
        // removed.
        writeAll(path(QStringLiteral("twice.cfg")), "[Profile]\n");
        // Each file from here down must stay out of the list. They cover a missing header, a
        // header with a trailing blank, a lower-case header, a leading dot, an upper-case
        // extension and no extension.
        writeAll(path(QStringLiteral("nomarker")), "Duplex=None\n");
        writeAll(path(QStringLiteral("blank")), "[Profile] \n");
        writeAll(path(QStringLiteral("lower")), "[profile]\n");
        writeAll(path(QStringLiteral(".hidden")), "[Profile]\n");
        writeAll(userDir + QStringLiteral("Upper.CFG"), "[Profile]\n");
        writeAll(userDir + QStringLiteral("Settings"), "[Profile]\n");

        QWidget window;
        ProfileDialog dialog(&window, nullptr);
        dialog.fillProfileTable();
        QTableWidget *table = dialog.findChild<QTableWidget *>();
        // A case-sensitive sort would put "Front Desk" ahead of "beta". The expected Alpha, beta,
        // Front Desk, twice.cfg order shows that case is ignored.
        QCOMPARE(rowTexts(table),
                 QStringList({QStringLiteral("Factory Default"), QStringLiteral("Alpha"),
                              QStringLiteral("beta"), QStringLiteral("Front Desk"),
                              QStringLiteral("twice.cfg")}));
        // After a fill, the factory row is current, and it can be neither deleted nor edited.
        QCOMPARE(table->currentRow(), 0);
        QVERIFY(!buttonWithText(dialog, QStringLiteral("Delete"))->isEnabled());
        QVERIFY(!buttonWithText(dialog, QStringLiteral("Edit..."))->isEnabled());

        // The file that the row names is the one that is loaded.
        QPushButton *apply = buttonWithText(dialog, QStringLiteral("Apply"));
        selectRow(dialog, QStringLiteral("twice.cfg"));
        QVERIFY(buttonWithText(dialog, QStringLiteral("Delete"))->isEnabled());
        apply->click();
        // Apply sets the settings file to the row's full path, here userDir + "twice.cfg.cfg".
        QCOMPARE(AppState::settingsFile, path(QStringLiteral("twice.cfg")));

        selectRow(dialog, QStringLiteral("Factory Default"));
        apply->click();
        QVERIFY(AppState::settingsFile.isEmpty());

        // A refill keeps the selection; a new profile becomes selected.
        selectRow(dialog, QStringLiteral("beta"));
        // A refill with no new file keeps the current row by its text.
        dialog.fillProfileTable();
        QCOMPARE(table->currentItem()->text(), QStringLiteral("beta"));
        // Once a file that was not listed before appears, the refill selects its row instead.
        writeAll(path(QStringLiteral("gamma")), "[Profile]\n");
        dialog.fillProfileTable();
        QCOMPARE(table->currentItem()->text(), QStringLiteral("gamma"));
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("descriptionLength");
        QTest::addColumn<bool>("accepted");

        const QString twoByte = QString::fromUtf8("\xC3\xA9"); // one character, two bytes
        QTest::newRow("plain name") << "Draft copies" << 0 << true;
        QTest::newRow("empty") << "" << 0 << false;
        // Blanks alone are accepted, so a name needs no letter.
        QTest::newRow("three blanks") << "   " << 0 << true;
        // The factory name is matched without regard to case and after trimming and collapsing
        // blanks. "Factory Defaults" differs by one letter and passes.
        QTest::newRow("factory default, capitals and blanks")
            << "  FACTORY   default " << 0 << false;
        QTest::newRow("factory default plus a letter") << "Factory Defaults" << 0 << true;
        // The factory name is refused in other languages too, including in capitals.
        QTest::newRow("German translation") << "werkseinstellung" << 0 << false;
        QTest::newRow("Spanish translation")
            << QString::fromUtf8("Valor predeterminado de FÁBRICA") << 0 << false;
        // Queue names come from the CUPS PPD folder and are matched without regard to case. A dot
        // inside a queue name, as in "lab.v2", is kept as part of that name.
        QTest::newRow("queue name in another case") << "office-COLOR" << 0 << false;
        QTest::newRow("queue name with a dot") << "lab.v2" << 0 << false;
        // A leading blank makes this name differ from the queue, so queue names are not trimmed
        // the way the factory name is.
        QTest::newRow("queue name after a blank") << " Office-Color" << 0 << true;
        // A printer in knownPrinters is refused even though there is no PPD for it in the CUPS
        // folder.
        QTest::newRow("listed queue, PPD elsewhere") << "REMOTE-mono" << 0 << false;
        // Both names match settings files in the user folder only when case is ignored.
        // "older-queue" is refused even though its file also has the profile header.
        QTest::newRow("a printer's file in the folder, not listed") << "old-QUEUE" << 0 << false;
        QTest::newRow("a printer's file with a profile line") << "older-queue" << 0 << false;
        // An existing profile's name is accepted at this step; replacing it is handled when OK is
        // pressed.
        QTest::newRow("an existing profile") << "kept" << 0 << true;
        QTest::newRow("leading dot") << ".draft" << 0 << false;
        QTest::newRow("slash") << "a/b" << 0 << false;
        QTest::newRow("double quote") << "a\"b" << 0 << false;
        QTest::newRow("backquote") << "a`b" << 0 << false;
        QTest::newRow("semicolon") << "a;b" << 0 << false;
        // The length limit counts UTF-8 bytes. 125 two-byte characters plus one 'a' make 251 bytes
        // and pass, while 126 two-byte characters make 252 and fail.
        QTest::newRow("251 ASCII bytes") << QString(251, QLatin1Char('a')) << 0 << true;
        QTest::newRow("251 bytes, multi-byte")
            << twoByte.repeated(125) + QLatin1Char('a') << 0 << true;
        QTest::newRow("252 bytes in 126 characters") << twoByte.repeated(126) << 0 << false;
        // The description's limit is 1024, and 1025 is refused. The description is all 'd', so
        // characters and bytes agree here.
        QTest::newRow("description of 1024") << "Notes" << 1024 << true;
        QTest::newRow("description of 1025") << "Notes" << 1025 << false;
    }

    // The save and the edit dialog keep the same rules.
    void nameRules()
    {
        QFETCH(QString, name);
        QFETCH(int, descriptionLength);
        QFETCH(bool, accepted);
        // These files make "Office-Color" and "lab.v2" queue names that are visible to both
        // dialogs.
        writeAll(cupsDir + QStringLiteral("Office-Color.ppd"), "*PPD-Adobe: \"4.3\"\n");
        writeAll(cupsDir + QStringLiteral("lab.v2.ppd"), "*PPD-Adobe: \"4.3\"\n");
        AppState::knownPrinters = {QStringLiteral("Remote-Mono")};
        // Saved settings of queues not listed now, in the shape this program
        // writes and in the older one with the profile header lines.
        writeAll(path(QStringLiteral("Old-Queue")), "PageSize=Ltr;A4\nDuplex=None;None\n");
        writeAll(path(QStringLiteral("older-queue")),
                 "[Profile]\n[Tolvane PF-20]\nPageSize=Ltr;A4\n");
        writeAll(path(QStringLiteral("kept")), "[Profile]\n[Tolvane PF-20]\nProfileDescription=\n");
        // A length of 0 gives an empty description.
        const QString description(descriptionLength, QLatin1Char('d'));

        QWidget window;
        ProfileSaveDialog save(&window, nullptr);
        // The dialog is shown before its fields are filled, so the OK state checked below reflects
        // these edits.
        save.show();
        save.findChild<QLineEdit *>()->setText(name);
        save.findChild<QTextEdit *>()->setPlainText(description);
        QCOMPARE(okButton(save)->isEnabled(), accepted);

        ProfileEditDialog edit(&window);
        // The edit dialog starts from the name "old" and an empty description, which are then
        // replaced by the row's values.
        edit.setFields(QStringLiteral("old"), QString());
        edit.show();
        edit.findChild<QLineEdit *>()->setText(name);
        edit.findChild<QTextEdit *>()->setPlainText(description);
        // Each row must give the same verdict in both dialogs.
        QCOMPARE(okButton(edit)->isEnabled(), accepted);
    }

    // Names and descriptions end up as lines of a profile file: a pasted
    // control character is refused, except a line break in the description,
    // which the file keeps as backslash and "n".
    void pastedControlCharacters_data()
    {
        QTest::addColumn<bool>("editDialog");
        QTest::addColumn<bool>("intoDescription");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("taken");

        // Builds the paste cases around "UserLogin=True". Each case has a text and a label used in
        // the row name.
        const QList<ControlCharacterPaste> pastes =
            controlCharacterPastes(QStringLiteral("UserLogin=True"));
        for (bool editDialog : {false, true}) {
            for (bool intoDescription : {false, true}) {
                for (const auto &paste : pastes) {
                    // A paste counts as taken only into a description, and only when it holds a
                    // line break. Nothing pasted into a name is expected to go in.
                    const bool lineBreak = paste.text.contains(QLatin1Char('\n'));
                    // Every paste case runs in both dialogs and in both fields, for example "edit,
                    // description, <label>".
                    QTest::addRow("%s, %s, %s", editDialog ? "edit" : "save",
                                  intoDescription ? "description" : "name", paste.what)
                        << editDialog << intoDescription << paste.text
                        << (intoDescription && lineBreak);
                }
            }
        }
    }

    void pastedControlCharacters()
    {
        QFETCH(bool, editDialog);
        QFETCH(bool, intoDescription);
        QFETCH(QString, pasted);
        QFETCH(bool, taken);

        QWidget window;
        // Both windows must be active for the focus set below to reach the field that pasteInto
        // targets.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ProfileSaveDialog save(&window, nullptr);
        ProfileEditDialog edit(&window);
        QDialog *dialog = &save;
        // Both dialogs are built in every case so that their lifetimes match, but only one is
        // shown.
        if (editDialog) {
            edit.setFields(QStringLiteral("old"), QString());
            dialog = &edit;
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *name = dialog->findChild<QLineEdit *>();
        auto *description = dialog->findChild<QTextEdit *>();
        name->setText(QStringLiteral("Notes"));
        description->setPlainText(QStringLiteral("Notes"));
        // The cursor is moved to the end so that the paste lands after "Notes".
        description->moveCursor(QTextCursor::End);

        // The cast gives both branches of the conditional the common type QWidget*.
        QWidget *field = intoDescription ? static_cast<QWidget *>(description) : name;
        field->setFocus();
        pasteInto(field, pasted);

        // A refused paste leaves the field exactly as it was, with nothing partly inserted.
        const QString expected = QStringLiteral("Notes") + (taken ? pasted : QString());
        QCOMPARE(intoDescription ? description->toPlainText() : name->text(), expected);
        // A refused paste must not leave the dialog unable to accept.
        QVERIFY(okButton(*dialog)->isEnabled());

        // An ordinary paste still goes in.
        pasteInto(field, QStringLiteral(" 2"));
        QCOMPARE(intoDescription ? description->toPlainText() : name->text(),
                 expected + QStringLiteral(" 2"));
    }

    // A name or description given in code, as a stored one is, cannot be
    // saved with a control character in it either.
    void controlCharactersGivenInCode()
    {
        QWidget window;
        ProfileEditDialog edit(&window);
        // The name holds a tab. The description is in file form, where a backslash and "n" stand
        // for a line break.
        edit.setFields(QStringLiteral("a\tb"), QStringLiteral("one\\ntwo"));
        edit.show();
        // The tab in the name alone must disable OK.
        QVERIFY(!okButton(edit)->isEnabled());
        edit.findChild<QLineEdit *>()->setText(QStringLiteral("ab"));
        // Once the name is fixed, OK comes back, so the file-form line break in the description is
        // accepted.
        QVERIFY(okButton(edit)->isEnabled());
        // A tab in the description is refused just as it is in the name.
        edit.findChild<QTextEdit *>()->setPlainText(QStringLiteral("one\ttwo"));
        QVERIFY(!okButton(edit)->isEnabled());
    }

    // 25 files holding "[Profile]" anywhere, printers' files included, keep
    // the save dialog closed; files without it do not count.
    void profileLimit()
    {
        MessageRecorder boxes;
        // 24 profiles, plus one file without the header that does not count, keep the count under
        // 25, and the dialog opens.
        for (int i = 0; i < 24; ++i)
            writeAll(path(QStringLiteral("p%1").arg(i)), "[Profile]\n");
        writeAll(path(QStringLiteral("plain")), "Duplex=None\n");
        QWidget window;
        ProfileSaveDialog save(&window, nullptr);
        save.show();
        QVERIFY(save.isVisible());
        QVERIFY(boxes.boxes.isEmpty());
        save.close();

        // The header on the second line of the printer's own file still counts and makes 25.
        writeAll(path(QStringLiteral("Front Desk")), "x=1\n[Profile]\n");
        save.show();
        // show() refuses to open and raises a box.
        QVERIFY(!save.isVisible());
        // exec() refuses as well, so the same message is recorded twice.
        QCOMPARE(save.exec(), int(QDialog::Rejected));
        QCOMPARE(
            boxes.count(QStringLiteral(
                "The profile could not be added. A maximum profile count of 25 has been reached.")),
            2);
    }

    // The header lines, then every collected value; the printer's own name
    // and a file that cannot be written are refused with a box.
    void saveProfile()
    {
        MessageRecorder boxes;
        QWidget window;
        FixedTab tab(&window);
        const QList<Tab *> tabs {&tab};
        // The collector keeps a pointer to this local list, so the list must outlive it.
        TabOptionCollector collector(&tabs);
        ProfileSaveDialog save(&window, &collector);

        save.show();
        save.findChild<QLineEdit *>()->setText(QStringLiteral("Two lines"));
        save.findChild<QTextEdit *>()->setPlainText(QStringLiteral("a\nb"));
        // A successful OK closes the dialog.
        okButton(save)->click();
        QVERIFY(!save.isVisible());
        QStringList lines =
            QString::fromUtf8(readAll(path(QStringLiteral("Two lines")))).split(QLatin1Char('\n'));
        // The file ends in '\n', so the last part of the split is empty.
        QCOMPARE(lines.takeLast(), QString());
        // Order matters only for the three header lines: marker, model in brackets, then the
        // description with its line break written as backslash and "n".
        QCOMPARE(lines.mid(0, 3),
                 QStringList({QStringLiteral("[Profile]"), QStringLiteral("[Tolvane PF-20]"),
                              QStringLiteral("ProfileDescription=a\\nb")}));
        // The values are sorted before comparing, because they may be written in any order.
        QStringList values = lines.mid(3);
        values.sort();
        QCOMPARE(values,
                 QStringList({QStringLiteral("AccountID=1"), QStringLiteral("AccountID=2"),
                              QStringLiteral("Duplex=None"), QStringLiteral("PageSize=Ltr")}));

        save.show();
        save.findChild<QLineEdit *>()->setText(QStringLiteral("Front Desk"));
        // The printer's name leaves OK enabled, and the refusal comes as a box when OK is pressed.
        QVERIFY(okButton(save)->isEnabled());
        okButton(save)->click();
        QCOMPARE(boxes.count(QStringLiteral("This name is reserved")), 1);
        QVERIFY(!QFile::exists(path(QStringLiteral("Front Desk"))));

        // A folder named "Blocked.cfg" means the profile file cannot be written. A box appears and
        // the dialog stays open.
        QVERIFY(QDir().mkpath(path(QStringLiteral("Blocked"))));
        save.findChild<QLineEdit *>()->setText(QStringLiteral("Blocked"));
        okButton(save)->click();
        QCOMPARE(boxes.count(QStringLiteral("The profile could not be saved.")), 1);
        QVERIFY(save.isVisible());
        save.close();
    }

    // A profile keeps the selected printer's model and values: with no
    // printer, none when the profiles are shown or gone since, nothing is
    // saved (a profile of the model "[]" was).
    void noPrinterNoProfile_data()
    {
        QTest::addColumn<QString>("gone"); // when the printer went
        QTest::newRow("before the profiles were shown") << "at show";
        QTest::newRow("before Save... was pressed") << "at Save...";
        QTest::newRow("before the save dialog's OK") << "at OK";
    }

    void noPrinterNoProfile()
    {
        QFETCH(QString, gone);
        MessageRecorder boxes;
        QWidget window;
        FixedTab tab(&window);
        const QList<Tab *> tabs {&tab};
        TabOptionCollector collector(&tabs);
        ProfileDialog profiles(&window, &collector);
        // The save dialog is a child of the profile dialog and is reached through findChild.
        auto *save = profiles.findChild<ProfileSaveDialog *>();
        QPushButton *saveButton = buttonWithText(profiles, QStringLiteral("Save..."));
        // "at show" removes the printer before the table is filled and shown, and "at Save..."
        // removes it just before the button is pressed.
        if (gone == "at show")
            AppState::optionModel = nullptr;
        profiles.fillProfileTable();
        profiles.show();
        if (gone == "at Save...")
            AppState::optionModel = nullptr;

        // Save... runs the save dialog modally: filled in once it is up.
        bool opened = false;
        // The zero timer runs inside the modal loop that Save... starts. When no loop starts, it
        // has not fired by the time mouseClick returns, so opened stays false. The save dialog is
        // the context object, so the lambda is dropped together with it.
        QTimer::singleShot(0, save, [&] {
            opened = save->isVisible();
            if (!opened)
                return;
            QTest::keyClicks(save->findChild<QLineEdit *>(), QStringLiteral("No printer"));
            // Here the printer goes away while the dialog is already open, between typing and OK.
            // reject() then leaves the modal loop whatever OK did.
            AppState::optionModel = nullptr;
            QTest::mouseClick(okButton(*save), Qt::LeftButton);
            save->reject();
        });
        QTest::mouseClick(saveButton, Qt::LeftButton);
        // The save dialog opens, and Save... stays enabled, only in the "at OK" case.
        QCOMPARE(opened, gone == "at OK");
        QCOMPARE(saveButton->isEnabled(), gone == "at OK");
        // In every case, the user folder stays empty and no box is shown.
        QCOMPARE(QDir(userDir).entryList(QDir::Files), QStringList());
        QVERIFY(boxes.boxes.isEmpty());
    }

    // Names with blanks, quotes and shell syntax are only file names: the
    // profile is rewritten or removed and nothing else happens.
    void renameAndDelete()
    {
        MessageRecorder boxes;
        // Both names are built from quotes, blanks, "$", backquotes, "&" and "|".
        const QString oldName = QStringLiteral("it's $(touch pwned) & `x`");
        const QString newName = QStringLiteral("new 'name' $HOME | x");
        // The text "ProfileDescription" also appears inside another key's value, and only the real
        // description line may change.
        writeAll(path(oldName), "[Profile]\n[Tolvane PF-20]\nProfileDescription=old\n"
                                "CustomJobName=ProfileDescription in a value\nDuplex=None\n");
        const QByteArray other =
            "[Profile]\n[Tolvane PF-20]\nProfileDescription=\nDuplex=DuplexNoTumble\n";
        writeAll(path(QStringLiteral("other")), other);
        // The loaded profile is the one being renamed, so the settings file is expected to follow
        // it.
        AppState::settingsFile = path(oldName);

        QWidget window;
        ProfileEditDialog edit(&window);
        edit.setFields(oldName, QStringLiteral("old"));
        edit.show();
        edit.findChild<QLineEdit *>()->setText(newName);
        edit.findChild<QTextEdit *>()->setPlainText(QStringLiteral("one\ntwo"));
        okButton(edit)->click();
        QVERIFY(!edit.isVisible());
        QVERIFY(!QFile::exists(path(oldName)));
        // Apart from the description line, every byte is kept, and the new line break is written
        // as backslash and "n".
        QCOMPARE(readAll(path(newName)),
                 QByteArray("[Profile]\n[Tolvane PF-20]\nProfileDescription=one\\ntwo\n"
                            "CustomJobName=ProfileDescription in a value\nDuplex=None\n"));
        QCOMPARE(AppState::settingsFile, path(newName));

        // Onto another profile only when the user agrees.
        edit.setFields(newName, QStringLiteral("one\\ntwo"));
        // setFields turns the file-form "\\n" back into a real line break in the text field.
        QCOMPARE(edit.findChild<QTextEdit *>()->toPlainText(), QStringLiteral("one\ntwo"));
        edit.show();
        edit.findChild<QLineEdit *>()->setText(QStringLiteral("other"));
        // Renaming onto an existing profile asks first. Answering No leaves the dialog open and
        // the other file unchanged.
        boxes.answer = QMessageBox::No;
        okButton(edit)->click();
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(edit.isVisible());
        QCOMPARE(readAll(path(QStringLiteral("other"))), other);
        // Yes replaces "other" with the renamed profile's contents and removes the old file.
        boxes.answer = QMessageBox::Yes;
        okButton(edit)->click();
        QVERIFY(!QFile::exists(path(newName)));
        QVERIFY(readAll(path(QStringLiteral("other"))).contains("CustomJobName="));

        // Deleting from the list removes exactly that file.
        writeAll(path(oldName), "[Profile]\n");
        ProfileDialog dialog(&window, nullptr);
        dialog.fillProfileTable();
        selectRow(dialog, oldName);
        buttonWithText(dialog, QStringLiteral("Delete"))->click();
        QVERIFY(!QFile::exists(path(oldName)));
        QVERIFY(QFile::exists(path(QStringLiteral("other"))));
        // Only "other.cfg" remains, and no file appears in the working folder.
        QCOMPARE(QDir(userDir).entryList(QDir::Files), QStringList({QStringLiteral("other.cfg")}));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        QCOMPARE(rowTexts(dialog.findChild<QTableWidget *>()),
                 QStringList({QStringLiteral("Factory Default"), QStringLiteral("other")}));
        // After a delete, the selection returns to the factory row.
        QCOMPARE(dialog.findChild<QTableWidget *>()->currentRow(), 0);
    }

    // Stored values shown as the maker PPD's texts, grouped by tab.
    void detailView()
    {
        // The stored values include a two-part Duplex value, which is expected to show as "ERROR
        // 1".
        writeAll(path(QStringLiteral("known")),
                 "[Profile]\n[Tolvane PF-20]\nProfileDescription=two\\nlines\nPageSize=Ltr\n"
                 "Duplex=DuplexNoTumble;None\nTCCollate1=Custom2\nTvCoverModeEnabled=True\n"
                 "SNT_enabled=ON\n");
        // No maker PPD exists for "Tolvane XX-1". Description and print size both show "ERROR 3",
        // and Sentrel shows "Off".
        writeAll(path(QStringLiteral("missing ppd")),
                 "[Profile]\n[Tolvane XX-1]\nProfileDescription=d\nPageSize=A4\n");
        // For this model name, only the "Basic" section is expected, even though the file also
        // stores a cover-mode value.
        writeAll(path(QStringLiteral("postscript")),
                 "[Profile]\n[Tolvane PF-20 TPSL]\nPageSize=A4\nTvCoverModeEnabled=True\n");

        QWidget window;
        ProfileDialog dialog(&window, nullptr);
        dialog.fillProfileTable();
        QTreeWidget *tree = dialog.findChild<QTreeWidget *>();

        selectRow(dialog, QStringLiteral("known"));
        QMap<QString, QString> rows = detailRows(tree);
        QCOMPARE(rows.value(QStringLiteral("Profiles/Description")), QStringLiteral("two\nlines"));
        QCOMPARE(rows.value(QStringLiteral("Basic/Print size")), QStringLiteral("US letter sheet"));
        QCOMPARE(rows.value(QStringLiteral("Basic/Duplex")), QStringLiteral("ERROR 1"));
        QCOMPARE(rows.value(QStringLiteral("Job/Job settings")), QStringLiteral("Custom box"));
        QCOMPARE(rows.value(QStringLiteral("Publishing/Cover mode")), QStringLiteral("On"));
        QCOMPARE(rows.value(QStringLiteral("Sentrel/Sentrel")), QStringLiteral("On"));

        selectRow(dialog, QStringLiteral("missing ppd"));
        rows = detailRows(tree);
        QCOMPARE(rows.value(QStringLiteral("Profiles/Description")), QStringLiteral("ERROR 3"));
        QCOMPARE(rows.value(QStringLiteral("Basic/Print size")), QStringLiteral("ERROR 3"));
        QCOMPARE(rows.value(QStringLiteral("Sentrel/Sentrel")), QStringLiteral("Off"));

        selectRow(dialog, QStringLiteral("postscript"));
        QCOMPARE(sectionTitles(tree), QStringList({QStringLiteral("Basic")}));
        QCOMPARE(detailRows(tree).value(QStringLiteral("Basic/Print size")),
                 QStringLiteral("A4 sheet"));

        // The factory row shows the selected printer's PPD defaults.
        selectRow(dialog, QStringLiteral("Factory Default"));
        rows = detailRows(tree);
        QCOMPARE(rows.value(QStringLiteral("Basic/Print size")), QStringLiteral("A4 sheet"));
        QCOMPARE(rows.value(QStringLiteral("Publishing/Page insert")), QStringLiteral("Off"));
        QCOMPARE(rows.value(QStringLiteral("Job/User login")), QStringLiteral("Off"));
    }

    // The maker's folder lies in a tree every account can write to: only
    // the PPD itself, a regular file in a folder no other account can write
    // to, is read; anything else shows as a missing PPD, at once.
    void detailViewReadsOnlyTheMakersPpd_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("printSize");
        QTest::newRow("the PPD") << "ppd"
                                 << "US letter sheet";
        QTest::newRow("FIFO named like the model") << "fifo"
                                                   << "ERROR 3";
        QTest::newRow("link to the PPD") << "link"
                                         << "ERROR 3";
        QTest::newRow("folder named like the model") << "folder"
                                                     << "ERROR 3";
        // The file is 16 MiB plus one byte: (16 << 20) + 1 = 16777217.
        QTest::newRow("PPD over 16 MiB") << "huge"
                                         << "ERROR 3";
        QTest::newRow("folder writable by everyone") << "everyone"
                                                     << "ERROR 3";
        // A linked folder is accepted, provided the PPD itself is a regular file.
        QTest::newRow("folder is a link to the maker's") << "folderlink"
                                                         << "US letter sheet";
    }

    void detailViewReadsOnlyTheMakersPpd()
    {
        QFETCH(QString, kind);
        QFETCH(QString, printSize);
        const QString ppd = makerDir + QStringLiteral("Tolvane_PF-20.ppd");
        const QByteArray ppd8 = QFile::encodeName(ppd);
        // Kinds that put something else under the PPD's name first move the real PPD aside as
        // "real.ppd".
        if (kind != "ppd" && kind != "everyone" && kind != "folderlink")
            QVERIFY(QFile::rename(ppd, makerDir + QStringLiteral("real.ppd")));
        // For the "huge" kind, truncate pads the copied PPD with zero bytes up to one byte past 16
        // MiB.
        if (kind == "fifo")
            QCOMPARE(mkfifo(ppd8.constData(), 0644), 0);
        else if (kind == "link")
            QVERIFY(QFile::link(makerDir + QStringLiteral("real.ppd"), ppd));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(ppd));
        else if (kind == "huge")
            QVERIFY(QFile::copy(makerDir + QStringLiteral("real.ppd"), ppd)
                    && truncate(ppd8.constData(), (16 << 20) + 1) == 0);
        else if (kind == "everyone")
            QCOMPARE(chmod(QFile::encodeName(makerDir).constData(), 0777), 0);
        else if (kind == "folderlink") {
            const QString linked = base->filePath(QStringLiteral("linked"));
            QVERIFY(QFile::link(base->filePath(QStringLiteral("maker")), linked));
            // Only the folder path given to the program is the link, while the PPD inside it stays
            // a regular file.
            SystemPaths::setMakerPpdDirectory(linked);
        }
        writeAll(path(QStringLiteral("known")), "[Profile]\n[Tolvane PF-20]\nPageSize=Ltr\n");

        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ProfileDialog dialog(&window, nullptr);
        dialog.fillProfileTable();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The unblocker is started right before the selection that reads the PPD. A detail view
        // that blocks on the FIFO is set free after two minutes, and finish() then returns true.
        FifoUnblocker unblocker(ppd);
        selectRow(dialog, QStringLiteral("known"));
        QVERIFY2(!unblocker.finish(), "the detail view waited on a FIFO");
        QCOMPARE(
            detailRows(dialog.findChild<QTreeWidget *>()).value(QStringLiteral("Basic/Print size")),
            printSize);
    }

    // The temporary file of a save has a short name of its own, so that
    // every name the dialog accepts can be saved.
    void longNamesAreSaved_data()
    {
        QTest::addColumn<QString>("name");
        // 251 bytes plus ".cfg" makes 255 bytes, the usual limit for one file name. The 125
        // two-byte characters come to 250 bytes.
        QTest::newRow("251 ASCII bytes") << QString(251, QLatin1Char('n'));
        QTest::newRow("125 two-byte characters") << QString::fromUtf8("\xC3\xA9").repeated(125);
        QTest::newRow("243 bytes") << QString(243, QLatin1Char('m'));
    }

    void longNamesAreSaved()
    {
        QFETCH(QString, name);
        MessageRecorder boxes;
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        FixedTab tab(&window);
        const QList<Tab *> tabs {&tab};
        TabOptionCollector collector(&tabs);
        ProfileSaveDialog save(&window, &collector);
        save.show();
        QVERIFY(QTest::qWaitForWindowActive(&save));

        auto *field = save.findChild<QLineEdit *>();
        field->setFocus();
        // Typed one character at a time, "é" included.
        for (const QChar character : qAsConst(name))
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        QCOMPARE(field->text(), name);
        QVERIFY(okButton(save)->isEnabled());
        QTest::mouseClick(okButton(save), Qt::LeftButton);
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(!save.isVisible());
        QVERIFY(readAll(path(name)).startsWith("[Profile]\n[Tolvane PF-20]\n"));
        // Hidden files are listed too, so a leftover temporary file from the save would fail this
        // comparison.
        QCOMPARE(QDir(userDir).entryList(QDir::Files | QDir::Hidden),
                 QStringList({name + QStringLiteral(".cfg")}));
    }
};

// The .moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
VM_TEST_MAIN(ProfilesTest)
#include "tst_profiles.moc"
