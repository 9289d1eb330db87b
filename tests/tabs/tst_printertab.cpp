// The printer tab against a private cupsd: the table of the maker's queues,
// selecting a printer, refills, unselection and the installable options.
#include "MessageRecorder.h"
#include "SandboxCups.h"
#include "TestMain.h"

#include "model/tChoice.h"
#include "model/tOption.h"
#include "model/tOptionModel.h"
#include "system/AppState.h"
#include "system/CupsWorker.h"
#include "system/CupsRequests.h"
#include "tabs/PrinterTab.h"
#include "tabs/TabOwner.h"
#include "widgets/ComboBoxEx.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Stands in for the main window: reacts to a printer change the way it must,
// once the tab has put the new model in place.
class FakeWindow : public TabOwner
{
    Q_OBJECT

public:
    // The tab that printerSelected calls into; the test sets it after building the tab on this
    // window. It stays null in windows whose printerSelected is never connected, so those windows
    // never reach the calls below.
    PrinterTab *tab = nullptr;
    // Raised by each setConstraints call. installableChangesShowTheWarning reads it before and
    // after a change to see that one installable change asks for exactly one constraint pass.
    int constraintPasses = 0;
    QStringList printerChanges; // the model's printer name at each change

public slots:
    void setConstraints() override { ++constraintPasses; }
    // The other owner hooks do nothing, since no test here looks at what they would change.
    void toggleColorMode() override {}
    void togglePublishingFronAndBackLabel() override {}
    void profileChanged() override {}

    void printerSelected(bool)
    {
        printerChanges << (AppState::optionModel ? AppState::optionModel->printerName()
                                                 : QStringLiteral("<none>"));
        if (!AppState::optionModel)
            return;
        // With a model, the tab's texts and option widgets are rebuilt from it, and only after
        // that does the tab release the models it replaced.
        tab->retranslateUi();
        tab->reload();
        tab->releaseReplacedModels();
    }
};

namespace {

// The tab asks CUPS and goes on: waits for every answer.
bool settled(PrinterTab *tab)
{
    // Polls until the tab neither awaits a CUPS answer nor is reading queue statuses, since both
    // go on after the tab's own calls return. It gives up after 120000 ms (two minutes) and
    // returns false, so a QVERIFY on it fails instead of blocking the run.
    return QTest::qWaitFor(
        [tab] { return !tab->requests()->awaitsAnswer() && !tab->requests()->readsStatuses(); },
        120000);
}

// A cell without an item shows as "<null>", so a comparison with an expected list reports the gap
// instead of dereferencing null.
QStringList column(QTableWidget *table, int col)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, col) ? table->item(row, col)->text() : QString("<null>"));
    return texts;
}

// Gives -1 if the name is not listed; e.g. with rows Aaa, Office and Q1, "Q1" gives 2.
int rowOf(QTableWidget *table, const QString &name)
{
    return column(table, 0).indexOf(name);
}

// Widgets the tab took away are hidden until the event loop deletes them.
template<typename T>
T *findNamed(QWidget *parent, const QString &accessibleName, bool shownOnly = true)
{
    const QList<T *> all = parent->findChildren<T *>();
    for (T *widget : all) {
        // A hidden match is skipped only when shownOnly is set, so the same lookup can also reach
        // a label the tab keeps hidden on purpose. The first match in findChildren order wins.
        if (widget->accessibleName() == accessibleName && !(shownOnly && widget->isHidden()))
            return widget;
    }
    return nullptr;
}

QLabel *rootWarning(QWidget *tab)
{
    // The warning is hidden whenever no installable option differs from its loaded value, so
    // hidden widgets must be included for the tests to check isHidden() on it.
    return findNamed<QLabel>(tab, "lblRootWarning", false);
}

// Counts how often the view measures a cell.
class MeasureCounter : public QStyledItemDelegate
{
public:
    // sizeHint is const, which is why the counter it raises is mutable; the size returned is the
    // base delegate's, so layout is as without the counter.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++calls;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int calls = 0;
};

// Every cell's item in row-major order, nulls included; fillsMeasureWhatChanged compares these
// pointers before and after a refill to tell kept items from new ones.
QList<QTableWidgetItem *> items(QTableWidget *table)
{
    QList<QTableWidgetItem *> all;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int col = 0; col < table->columnCount(); ++col)
            all << table->item(row, col);
    }
    return all;
}

} // namespace

// Qt Test runs the private slots in declaration order. From tableShowsTheMakersQueues on, they
// share one window, one tab and the queues of one cupsd, so each test starts from the selection,
// model and queue list the one before it left.
class PrinterTabTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid() && tmp.isValid() && userDir.isValid());
        // HOME and TMPDIR point into temporary directories, so noFetchedPpdIsLeftBehind can expect
        // an empty TMPDIR.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        // The C locale keeps texts such as "Idle", "Paused" and the header titles in the
        // untranslated English the comparisons use.
        qputenv("LANG", "C");
        qputenv("LC_ALL", "C");
        // The trailing slash matters: the settings file is this directory followed by the printer
        // name and ".cfg", e.g. Office.cfg inside userDir.
        AppState::perUserDirectory = userDir.path() + "/";
        // The cupsd starts with a single queue, Foreign. AppState knows it, but the table never
        // lists it.
        QVERIFY2(cups.start({{"queue-foreign.ppd", "Foreign"}}), qPrintable(cups.errorText()));
    }

    void cleanupTestCase()
    {
        // The tab was built on the window and is expected to go with it; no option model may
        // survive.
        delete window;
        QCOMPARE(AppState::optionModel, nullptr);
    }

    void firstFillWithoutPrinters()
    {
        // The tab is declared after the window it is built on, so it is destroyed first.
        FakeWindow parent;
        PrinterTab tab(&parent);
        QVERIFY(settled(&tab));
        QTableWidget *table = tab.table();
        // Only Foreign exists yet and it is not listed, so the table is empty while knownPrinters
        // still holds Foreign.
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->accessibleName(), QString("tblPrinters"));
        // The last column stretches over the rest.
        QCOMPARE(table->columnWidth(0), 186);
        QCOMPARE(table->columnWidth(1), 186);
        QCOMPARE(AppState::knownPrinters, QSet<QString>({"Foreign"}));
        QCOMPARE(AppState::optionModel, nullptr);
    }

    void tableShowsTheMakersQueues()
    {
        // addQueue gives both queues the same null device, which the Destination column then
        // shows.
        addQueue("printertab-installable.ppd", "Office");
        addQueue("queue-tolvane.ppd", "Q1");
        // This window and tab live on through the following tests and are deleted in
        // cleanupTestCase.
        window = new FakeWindow;
        tab = new PrinterTab(window);
        window->tab = tab;
        // Connected only after window->tab is set, since the slot calls into the tab.
        connect(tab, &PrinterTab::printerSelected, window, &FakeWindow::printerSelected);
        QVERIFY(settled(tab));
        QTableWidget *table = tab->table();

        // Rows come sorted by name, and Foreign is again left out though known.
        QCOMPARE(column(table, 0), QStringList({"Office", "Q1"}));
        QCOMPARE(column(table, 1), QStringList({"file:///dev/null", "file:///dev/null"}));
        QCOMPARE(column(table, 2), QStringList({"Idle", "Idle"}));
        QStringList headers;
        for (int col = 0; col < 3; ++col)
            headers << table->horizontalHeaderItem(col)->text();
        QCOMPARE(headers, QStringList({"Printers", "Destination", "Status"}));
        QCOMPARE(AppState::knownPrinters, QSet<QString>({"Foreign", "Office", "Q1"}));
        QVERIFY(tab->hasOptions());
        QCOMPARE(tab->getTabName(), QString("Printer"));
        QVERIFY(!tab->tabIcon().isNull());
        QVERIFY(!tab->tabConstraintIcon().isNull());
        // Building and filling the tab chooses no row, so there is no model and no printer change
        // yet.
        QCOMPARE(AppState::optionModel, nullptr);
        QVERIFY(window->printerChanges.isEmpty());
    }

    void selectingARowBuildsTheModelFirst()
    {
        QTableWidget *table = tab->table();
        // Choosing a row emits printerSelected once, after the model is built, so the recorded
        // name is Office and the settings file follows that name.
        table->setCurrentCell(rowOf(table, "Office"), 0);
        QVERIFY(settled(tab));
        QCOMPARE(window->printerChanges, QStringList({"Office"}));
        QVERIFY(AppState::optionModel);
        QCOMPARE(AppState::settingsFile, userDir.path() + "/Office.cfg");

        // Another cell of the same row is no printer change.
        table->setCurrentCell(rowOf(table, "Office"), 2);
        QVERIFY(settled(tab));
        QCOMPARE(window->printerChanges.size(), 1);

        // Option widgets carry accessible names made of a prefix for the widget kind and the
        // option keyword, e.g. cmbBxOption8 with its label lblOption8.
        auto *finisher = findNamed<QCheckBox>(tab, "chkBxOption17");
        auto *disk = findNamed<QCheckBox>(tab, "chkBxOption01");
        auto *feeders = findNamed<ComboBoxEx>(tab, "cmbBxOption8");
        auto *feedersLabel = findNamed<QLabel>(tab, "lblOption8");
        QVERIFY(finisher && disk && feeders && feedersLabel);
        QCOMPARE(finisher->text(), QString("Finisher Unit"));
        QVERIFY(!finisher->isChecked());
        QVERIFY(disk->isChecked()); // "True" besides "Auto": still a check box
        QCOMPARE(feedersLabel->text(), QString("Paper Feeders:"));
        QCOMPARE(feeders->currentText(), QString("None"));
        QCOMPARE(feeders->count(), 3);
        QVERIFY(rootWarning(tab)->isHidden());
        QVERIFY(!tab->optionsChanged());

        // Values map option keywords to choice keywords: the unchecked box gives "False" and the
        // checked one "True".
        const QHash<QString, QString> values = tab->collectOptionValues();
        QCOMPARE(values.value("Option17"), QString("False"));
        QCOMPARE(values.value("Option8"), QString("None"));
        QCOMPARE(values.value("Option01"), QString("True"));
    }

    void installableChangesShowTheWarning()
    {
        auto *feeders = findNamed<ComboBoxEx>(tab, "cmbBxOption8");
        auto *finisher = findNamed<QCheckBox>(tab, "chkBxOption17");
        QLabel *warning = rootWarning(tab);
        const int passes = window->constraintPasses;

        // Index 2 of the three feeder choices is Tray3; the change reaches the model, shows the
        // warning and makes one constraint pass.
        feeders->setCurrentIndex(2);
        QVERIFY(tab->optionsChanged());
        QVERIFY(!warning->isHidden());
        QCOMPARE(window->constraintPasses, passes + 1);
        QCOMPARE(AppState::optionModel->option("Option8")->currentChoice()->keyword(),
                 QString("Tray3"));
        QCOMPARE(tab->collectOptionValues().value("Option8"), QString("Tray3"));

        // Each option is judged against its loaded value. Putting the feeders back to index 0
        // (None) still leaves the finisher checked, and only unchecking the finisher too clears
        // the changed state and hides the warning.
        finisher->setChecked(true);
        feeders->setCurrentIndex(0);
        QVERIFY(tab->optionsChanged()); // the finisher still differs
        finisher->setChecked(false);
        QVERIFY(!tab->optionsChanged());
        QVERIFY(warning->isHidden());

        // A successful root write takes the new values as the unchanged state.
        feeders->setCurrentIndex(1);
        QVERIFY(tab->optionsChanged());
        tab->takeOptionValues();
        QVERIFY(!tab->optionsChanged());
        QVERIFY(warning->isHidden());
    }

    void switchingPrintersReplacesTheWidgets()
    {
        QTableWidget *table = tab->table();
        // Any cell of another row chooses its printer. Q1's PPD gives the tab nothing to collect,
        // and Office's widgets are gone, since those still awaiting deletion are hidden and
        // skipped.
        table->setCurrentCell(rowOf(table, "Q1"), 1);
        QVERIFY(settled(tab));
        QCOMPARE(window->printerChanges.last(), QString("Q1"));
        QCOMPARE(AppState::optionModel->printerName(), QString("Q1"));
        QCOMPARE(AppState::settingsFile, userDir.path() + "/Q1.cfg");
        QVERIFY(!findNamed<QCheckBox>(tab, "chkBxOption17"));
        QVERIFY(!findNamed<ComboBoxEx>(tab, "cmbBxOption8"));
        QVERIFY(tab->collectOptionValues().isEmpty());
        QVERIFY(!tab->optionsChanged());
    }

    void refillKeepsTheSelectedPrinter()
    {
        QTableWidget *table = tab->table();
        tOptionModel *model = AppState::optionModel;
        // A changed width lets the test see that a refill keeps column widths.
        table->setColumnWidth(0, 123);
        const int changes = window->printerChanges.size();

        addQueue("queue-tolvane.ppd", "Aaa"); // listed before the selected one
        // Aaa sorts first and moves Q1 from row 1 to row 2. The selection follows the name, not
        // the row, and keeps the same model without a printer change.
        tab->fillPrinterTable();
        QVERIFY(settled(tab));
        QCOMPARE(column(table, 0), QStringList({"Aaa", "Office", "Q1"}));
        QCOMPARE(table->item(table->currentRow(), 0)->text(), QString("Q1"));
        QCOMPARE(table->selectedItems().first()->text(), QString("Q1"));
        QCOMPARE(table->columnWidth(0), 123);
        QCOMPARE(window->printerChanges.size(), changes);
        QCOMPARE(AppState::optionModel, model);
        QCOMPARE(AppState::knownPrinters, QSet<QString>({"Aaa", "Foreign", "Office", "Q1"}));

        // A printer that is gone leaves no row selected.
        QVERIFY(cups.run("lpadmin", {"-x", "Q1"}));
        tab->fillPrinterTable();
        QVERIFY(settled(tab));
        QCOMPARE(column(table, 0), QStringList({"Aaa", "Office"}));
        // The selection is dropped without a printer change.
        QCOMPARE(table->currentRow(), -1);
        QCOMPARE(window->printerChanges.size(), changes);
        // Q1 is added back because the tests after this one choose it.
        addQueue("queue-tolvane.ppd", "Q1");
        tab->fillPrinterTable();
        QVERIFY(settled(tab));
    }

    void unselectingAllowsTheSameRowAgain()
    {
        QTableWidget *table = tab->table();
        table->setCurrentCell(rowOf(table, "Office"), 0);
        QVERIFY(settled(tab));
        QCOMPARE(window->printerChanges.last(), QString("Office"));
        const int changes = window->printerChanges.size();

        // As the main window's unselection does it.
        AppState::optionModel = nullptr;
        // Clearing the widgets also clears the table's current row and selection, and emits no
        // printer change.
        tab->clearOptionWidgets();
        QCOMPARE(table->currentRow(), -1);
        QVERIFY(table->selectedItems().isEmpty());
        QVERIFY(!findNamed<ComboBoxEx>(tab, "cmbBxOption8"));
        QCOMPARE(window->printerChanges.size(), changes);

        // With no current cell left, choosing Office again is a new current-cell change, so the
        // tab builds a model and emits again.
        table->setCurrentCell(rowOf(table, "Office"), 0);

        QVERIFY(settled(tab));
        QCOMPARE(window->printerChanges.size(), changes + 1);
        QCOMPARE(AppState::optionModel->printerName(), QString("Office"));
        QVERIFY(findNamed<ComboBoxEx>(tab, "cmbBxOption8"));
    }

    void aQueueGoneBeforeSelection()
    {
        QTableWidget *table = tab->table();
        // The queue is gone from the cupsd but still listed, because the table has not been
        // refilled.
        QVERIFY(cups.run("lpadmin", {"-x", "Aaa"}));
        table->setCurrentCell(rowOf(table, "Aaa"), 0);
        QVERIFY(settled(tab));
        QCOMPARE(window->printerChanges.last(), QString("<none>"));
        QCOMPARE(AppState::optionModel, nullptr);
        QVERIFY(AppState::settingsFile.isEmpty());
        // Clearing and refilling drops the Aaa row and the selection for the tests that follow.
        tab->clearOptionWidgets();
        tab->fillPrinterTable();
        QVERIFY(settled(tab));
    }

    void retranslationReadsTheStatusAgain()
    {
        QTableWidget *table = tab->table();
        // Pausing the queue does not change the table by itself, so the cell still reads Idle.
        QVERIFY(cups.run("cupsdisable", {"Q1"}));
        QCOMPARE(table->item(rowOf(table, "Q1"), 2)->text(), QString("Idle"));
        // retranslateUi reads the statuses again; settled() waits for that read through
        // readsStatuses().
        tab->retranslateUi();
        QVERIFY(settled(tab));
        QCOMPARE(table->item(rowOf(table, "Q1"), 2)->text(), QString("Paused"));
        // The queue is enabled again and the table refilled, so Q1 reads Idle for the later tests.
        QVERIFY(cups.run("cupsenable", {"Q1"}));
        tab->fillPrinterTable();
        QVERIFY(settled(tab));
        QCOMPARE(table->item(rowOf(table, "Q1"), 2)->text(), QString("Idle"));
    }

    void noFetchedPpdIsLeftBehind()
    {
        QTableWidget *table = tab->table();
        // Twenty rounds of refill, unselection and selection alternate Office for even i and Q1
        // for odd i, so the last round (i = 19) chooses Q1.
        for (int i = 0; i < 20; ++i) {
            tab->fillPrinterTable();
            QVERIFY(settled(tab));
            tab->clearOptionWidgets();
            table->setCurrentCell(i % 2 ? rowOf(table, "Q1") : rowOf(table, "Office"), 0);
            QVERIFY(settled(tab));
        }
        QCOMPARE(window->printerChanges.last(), QString("Q1"));
        // Afterwards TMPDIR must hold no entry at all, hidden and system ones included.
        QCOMPARE(
            QDir(tmp.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
    }

    // What a fill measures, counted on the view's delegate: the first fill
    // that lists printers sizes the table from a few cells, whatever the
    // rows; a refill measures nothing and keeps the items of the rows whose
    // texts did not change.
    void fillsMeasureWhatChanged_data()
    {
        QTest::addColumn<bool>("refilled");
        QTest::addColumn<QString>("added"); // before the refill
        QTest::newRow("the first fill") << false << QString();
        QTest::newRow("a refill that changes nothing") << true << QString();
        // Zzz sorts after every other queue, so its row comes last and the rows before it keep
        // their texts.
        QTest::newRow("a refill that adds a queue at the end") << true << "Zzz";
    }

    void fillsMeasureWhatChanged()
    {
        QFETCH(bool, refilled);
        QFETCH(QString, added);
        // The sixteen queues go into the shared cupsd once for all three data rows; manyQueues
        // keeps later rows from adding them again. Names run from Row01 to Row15, and the
        // sixteenth has the longest name and sorts last of all.
        for (int i = 1; i <= 16 && !manyQueues; ++i)
            addQueue("queue-tolvane.ppd", i < 16 ? QString::asprintf("Row%02d", i)
                                                 : QString("Row16_with_the_longest_name"));
        manyQueues = true;
        // The counter is declared before the tab, so it outlives the view that uses it as
        // delegate.
        MeasureCounter counter;
        FakeWindow parent;
        PrinterTab fresh(&parent);
        QTableWidget *table = fresh.table();
        // The delegate is set before settling, so the first fill's measuring is counted.
        table->setItemDelegate(&counter);
        QVERIFY(settled(&fresh));
        // Sixteen new rows plus Office and Q1 make 18.
        QVERIFY(table->rowCount() > 16);
        if (!refilled) {
            // With three columns, the first fill may measure at most nine cells, however many rows
            // it lists.
            QVERIFY2(counter.calls <= 3 * table->columnCount(),
                     qPrintable(QString::number(counter.calls)));
            // As wide and high as measuring every row makes them.
            const QAbstractItemView *view = table;
            // Only the first two columns are compared, since the last one stretches over the rest
            // of the width.
            for (int col = 0; col < 2; ++col)
                QCOMPARE(table->columnWidth(col),
                         qMax(view->sizeHintForColumn(col),
                              table->horizontalHeader()->sectionSizeHint(col)));
            for (int row = 0; row < table->rowCount(); ++row)
                QCOMPARE(
                    table->rowHeight(row),
                    qMax(view->sizeHintForRow(row), table->verticalHeader()->sectionSizeHint(row)));
            return;
        }
        const QList<QTableWidgetItem *> before = items(table);
        // Counting restarts at zero, so only the refill's measuring is seen.
        counter.calls = 0;
        if (!added.isEmpty())
            addQueue("queue-tolvane.ppd", added);
        fresh.fillPrinterTable();
        QVERIFY(settled(&fresh));
        // The added queue leaves the cupsd at once, so the next data row starts without it; the
        // table keeps its row until the next fill.
        if (!added.isEmpty())
            QVERIFY(cups.run("lpadmin", {"-x", added}));
        QCOMPARE(column(table, 0).last(),
                 added.isEmpty() ? QString("Row16_with_the_longest_name") : added);
        QCOMPARE(counter.calls, 0);
        // Only the items of the rows that existed before are compared, by pointer; an added row's
        // items lie past them.
        const QList<QTableWidgetItem *> after = items(table).mid(0, before.size());
        int replaced = 0;
        for (int i = 0; i < before.size(); ++i)
            replaced += after.at(i) != before.at(i);
        QCOMPARE(replaced, 0);
    }

private:
    void addQueue(const QString &ppd, const QString &name)
    {
        // -E enables the queue, -v gives it the device shown in the Destination column, and -P
        // takes the PPD from the test data.
        QVERIFY2(cups.run("lpadmin", {"-p", name, "-E", "-v", "file:///dev/null", "-P",
                                      SandboxCups::dataFile(ppd)}),
                 qPrintable(cups.errorText()));
    }

    // The temporary directories for HOME, TMPDIR and the per-user settings are removed when the
    // test object is destroyed.
    QTemporaryDir home;
    QTemporaryDir tmp;
    QTemporaryDir userDir;
    SandboxCups cups;
    MessageRecorder boxes;
    // Shared from tableShowsTheMakersQueues on; the window is deleted in cleanupTestCase.
    FakeWindow *window = nullptr;
    PrinterTab *tab = nullptr;
    // Set once fillsMeasureWhatChanged has added its sixteen queues.
    bool manyQueues = false;
};

VM_TEST_MAIN(PrinterTabTest)
#include "tst_printertab.moc"
