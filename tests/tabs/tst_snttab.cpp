// The "Sentrel" tab's own rules: when it is in use, loading and saving its
// seven settings, the switch, the marks that keep OK disabled, and how
// login answers and errors become policy options and messages. Answers are
// fed in through the tab's login client; the exchange itself is tested with
// the client.

#include "ClosedPort.h"
#include "MessageRecorder.h"
#include "TabFixture.h"

#include "TestMain.h"
#include "model/tChoice.h"
#include "model/tOption.h"
#include "model/tOptionModel.h"
#include "net/tcurl.h"
#include "system/AppState.h"
#include "system/CfgLines.h"
#include "system/SecretCipher.h"
#include "tabs/SNTTab.h"
#include "widgets/TolButtonGroup.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<QString, QString>;

// Message texts the tab shows after an accepted login on Verify and after a refused login; both
// are compared whole.
const QString successText = QStringLiteral(
    "Server and user credentials have been authenticated and policies have been applied.\n\n"
    "Credentials and policies will be checked again during printing.\n");
const QString failedText =
    QStringLiteral("Login failed. The user name or password you entered is incorrect.");

// Current choices of the colour, tonerlite and duplex policy options, in that order, as the rows
// of answers_data list them.
QStringList policyOptions()
{
    return {current(QStringLiteral("SNTColorMode")), current(QStringLiteral("SNTTonerlite")),
            current(QStringLiteral("SNTDuplex"))};
}

} // namespace

// TabFixture supplies the tab, its owner, the temporary directory and the model and settings
// helpers. Qt Test calls init and cleanup around each test function, so every test starts with a
// new tab, a new message recorder, no stored settings and the model from snttab-basic.ppd.
class TestSNTTab : public QObject, TabFixture<SNTTab>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inUseUnlessTpsl();
    void loadAndCollect_data();
    void loadAndCollect();
    void storedPasswordRoundTrip();
    void switchClicks();
    void fieldRules_data();
    void fieldRules();
    void answers_data();
    void answers();
    void staleAnswersAndErrors();
    void screenshot();

private:
    void writeSettings(const QStringList &lines);
    // Fields complete and verified by a silent answer with these policies.
    void verifiedOn(const QByteArray &policiesJson);
    QString tag() const;
    void feedAnswer(const QString &body);

    // Created in init and reset in cleanup, so the recorded boxes start empty in every test. Each
    // box is a pair of title and text.
    std::unique_ptr<MessageRecorder> boxes;
    // The tab's widgets, looked up by accessible name in init; they belong to the tab and are
    // valid only until cleanup tears it down.
    TolButtonGroup *toggle = nullptr;
    QLineEdit *serverEdit = nullptr;
    QLineEdit *portEdit = nullptr;
    QLineEdit *userEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QCheckBox *conflict = nullptr;
    QRadioButton *continuePrinting = nullptr;
    QRadioButton *cancelPrinting = nullptr;
    QPushButton *verifyButton = nullptr;
    // The tab's own login client. Tests emit its messageReady and errorReady signals directly to
    // stand for answers.
    tcurl *client = nullptr;
};

void TestSNTTab::init()
{
    boxes = std::make_unique<MessageRecorder>();
    setUpTab();
    // The settings file lives in the fixture's directory, and any file a previous test wrote there
    // is removed, so nothing stored carries over.
    AppState::settingsFile = dir.filePath(QStringLiteral("printer.cfg"));
    QFile::remove(AppState::settingsFile);
    QVERIFY(useModel("snttab-basic.ppd"));
    toggle = named<TolButtonGroup>(tab, QStringLiteral("butGroupSNT"));
    serverEdit = named<QLineEdit>(tab, QStringLiteral("lnEditSNTServer"));
    portEdit = named<QLineEdit>(tab, QStringLiteral("lnEditSNTPort"));
    userEdit = named<QLineEdit>(tab, QStringLiteral("lnEditSNTUser"));
    passwordEdit = named<QLineEdit>(tab, QStringLiteral("lnEditSNTPassword"));
    conflict = named<QCheckBox>(tab, QStringLiteral("chkBxSNTConflict"));
    continuePrinting = named<QRadioButton>(tab, QStringLiteral("rdButSNTContinue"));
    cancelPrinting = named<QRadioButton>(tab, QStringLiteral("rdButSNTCancel"));
    verifyButton = named<QPushButton>(tab, QStringLiteral("butSNTVerify"));
    client = tab->findChild<tcurl *>();
    // Every widget must be found, and the password label must exist, before a test may use them.
    QVERIFY(toggle && serverEdit && portEdit && userEdit && passwordEdit && conflict
            && continuePrinting && cancelPrinting && verifyButton && client);
    QVERIFY(named<QWidget>(tab, QStringLiteral("lblSNTPassword")));
}

void TestSNTTab::cleanup()
{
    tearDownTab();
    boxes.reset();
}

void TestSNTTab::writeSettings(const QStringList &lines)
{
    // Lines are joined with newlines and one more is added, e.g. {"SNT_notify=OFF", "SNT_port="}
    // becomes "SNT_notify=OFF\nSNT_port=\n".
    QVERIFY(useSettingsFile(AppState::settingsFile, lines.join(QLatin1Char('\n')).toUtf8() + '\n'));
}

QString TestSNTTab::tag() const
{
    // The prefix the tab matches answers against, built from the fields as they stand now: https,
    // then server, a colon and port, then a blank and the user, in angle brackets. Changing any
    // field makes an older tag stale.
    return QStringLiteral("<https://%1:%2 %3>")
        .arg(serverEdit->text(), portEdit->text(), userEdit->text());
}

void TestSNTTab::feedAnswer(const QString &body)
{
    // The answer arrives as if for the present fields, through the client's signal alone, with no
    // network exchange.
    emit client->messageReady(tag() + body);
}

void TestSNTTab::verifiedOn(const QByteArray &policiesJson)
{
    // The tab is switched on and filled with a local server and a port on which nothing listens,
    // so any request it really sends fails. The silent answer then sets the policies, and it may
    // show no message box.
    tab->reload();
    toggle->pushButton(1)->click();
    serverEdit->setText(QStringLiteral("127.0.0.1"));
    portEdit->setText(QString::number(closedPort()));
    userEdit->setText(QStringLiteral("dana"));
    passwordEdit->setText(QStringLiteral("pw"));
    feedAnswer(QStringLiteral("{\"Policies\":") + QString::fromUtf8(policiesJson)
               + QLatin1Char('}'));
    QCOMPARE(boxes->boxes.size(), 0);
}

void TestSNTTab::inUseUnlessTpsl()
{
    // The basic model uses the tab; snttab-tpsl.ppd, or no model at all, leaves it with no
    // options.
    QVERIFY(tab->hasOptions());
    QCOMPARE(tab->getTabName(), QStringLiteral("Sentrel"));
    QVERIFY(!tab->tabIcon().isNull());
    QVERIFY(!tab->tabConstraintIcon().isNull());
    QVERIFY(useModel("snttab-tpsl.ppd"));
    QVERIFY(!tab->hasOptions());
    AppState::optionModel = nullptr;
    QVERIFY(!tab->hasOptions());
}

void TestSNTTab::loadAndCollect_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<Values>("collected");

    // With nothing stored, the three switches collect as OFF and the four text fields as empty.
    const Values allOff = {{"SNT_enabled", "OFF"}, {"SNT_notify", "OFF"}, {"SNT_blocking", "OFF"},
                           {"SNT_server", ""},     {"SNT_port", ""},      {"SNT_username", ""},
                           {"SNT_password", ""}};
    QTest::newRow("nothing stored") << QStringList() << false << allOff;
    Values lower = allOff;
    lower["SNT_server"] = "print.example";
    lower["SNT_username"] = "eve";
    // Only the exact value ON switches the tab on, so "on" leaves it off. The server and user
    // still come back, but the password does not.
    QTest::newRow("only ON switches on; Off keeps the typed fields but no password")
        << QStringList {"SNT_enabled=on", "SNT_server=print.example", "SNT_username=eve"} << false
        << lower;
    Values older = allOff;
    // In C++ source the doubled backslash is one character, so the stored server holds a single
    // backslash and loads unchanged.
    older["SNT_server"] = "old\\host";
    QTest::newRow("a server saved with a backslash still loads as stored")
        << QStringList {"SNT_server=old\\host"} << false << older;
    // SNT_blocking=ON without notifications collects as OFF, with the continue choice.
    QTest::newRow("blocking without notifications falls back to continue")
        << QStringList {"SNT_notify=OFF", "SNT_blocking=ON"} << false << allOff;
}

void TestSNTTab::loadAndCollect()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, switchedOn);
    QFETCH(Values, collected);
    writeSettings(stored);
    tab->reload();

    // In every row the tab stays off: the fields and Verify are disabled, the continue and cancel
    // choices are disabled with continue checked, and the toggle and all policy options read Off.
    QCOMPARE(toggle->checkedIndex() == 1, switchedOn);
    QVERIFY(!serverEdit->isEnabled() && !verifyButton->isEnabled());
    QVERIFY(!continuePrinting->isEnabled() && !cancelPrinting->isEnabled());
    QVERIFY(continuePrinting->isChecked());
    QCOMPARE(current(QStringLiteral("SNTToggle")), QStringLiteral("Off"));
    QCOMPARE(policyOptions(), QStringList({"Off", "Off", "Off"}));
    QCOMPARE(tab->collectOptionValues(), collected);
    // An off tab is never marked, and loading shows no message.
    tab->markCustomConstraints();
    QVERIFY(!tab->isConstraintMarked());
    QCOMPARE(boxes->boxes.size(), 0);
}

// The stored password is the enciphered form with its backslash doubled. Loading halves the
// backslash in the field, and collecting doubles and enciphers it again. The empty stored port
// loads as the default 9094. Blocking with notifications on checks the conflict box and cancel,
// and enables cancel.
void TestSNTTab::storedPasswordRoundTrip()
{
    // As saved: backslashes doubled before enciphering.
    writeSettings({"SNT_enabled=ON", "SNT_notify=ON", "SNT_blocking=ON", "SNT_server=127.0.0.1",
                   "SNT_port=", "SNT_username=frank",
                   "SNT_password=" + encryptPassword(QStringLiteral("a\\\\b&c"))});
    tab->reload();

    QCOMPARE(toggle->checkedIndex(), 1);
    QCOMPARE(current(QStringLiteral("SNTToggle")), QStringLiteral("On"));
    QCOMPARE(passwordEdit->text(), QStringLiteral("a\\b&c"));
    QCOMPARE(portEdit->text(), QStringLiteral("9094"));
    QVERIFY(conflict->isChecked() && cancelPrinting->isChecked() && cancelPrinting->isEnabled());

    // The default port was never verified.
    tab->markCustomConstraints();
    QVERIFY(tab->isConstraintMarked());
    QCOMPARE(toggle->titleLabel()->toolTip(),
             QStringLiteral("You must click Verify after making changes."));

    const Values values = tab->collectOptionValues();
    QCOMPARE(values.value("SNT_enabled"), QStringLiteral("ON"));
    QCOMPARE(values.value("SNT_blocking"), QStringLiteral("ON"));
    QCOMPARE(values.value("SNT_port"), QStringLiteral("9094"));
    // Deciphered, the collected password is the doubled form again, so saving and loading
    // round-trip.
    QCOMPARE(decryptPassword(values.value("SNT_password")), QStringLiteral("a\\\\b&c"));

    passwordEdit->clear();
    // With the field cleared, the collected password is still not empty but 32 characters long.
    QCOMPARE(tab->collectOptionValues().value("SNT_password").size(), 32);
    // The silent login went to port 443 of the stored (portless) address; its
    // report names another port than the field and is ignored.
    QSignalSpy errors(client, &tcurl::errorReady);
    // The wait's result is not checked; it only gives the silent login's failure up to five
    // seconds to arrive, after which no box may have been shown.
    errors.wait(5000);
    QCOMPARE(boxes->boxes.size(), 0);
}

void TestSNTTab::switchClicks()
{
    writeSettings({"SNT_notify=OFF", "SNT_port="});
    tab->reload();
    const int passes = owner->passes;
    // Switching on makes a constraint pass, fills in the default port and checks the conflict box,
    // though notifications were stored as OFF. Continue stays checked and cancel is enabled.
    toggle->pushButton(1)->click();
    QVERIFY(owner->passes > passes);
    QCOMPARE(current(QStringLiteral("SNTToggle")), QStringLiteral("On"));
    QCOMPARE(portEdit->text(), QStringLiteral("9094"));
    QVERIFY(conflict->isChecked() && continuePrinting->isChecked() && cancelPrinting->isEnabled());
    QVERIFY(serverEdit->isEnabled());

    // Fields missing: marked, Verify disabled.
    tab->markCustomConstraints();
    QVERIFY(tab->isConstraintMarked());
    QVERIFY(!verifyButton->isEnabled());
    QCOMPARE(toggle->titleLabel()->toolTip(),
             QStringLiteral("Server, Port, and Login user information must be filled out."));
    // With server, user and password typed and the default port already in place, Verify is
    // enabled once the marks run again.
    serverEdit->setText(QStringLiteral("s"));
    userEdit->setText(QStringLiteral("u"));
    passwordEdit->setText(QStringLiteral("p"));
    tab->markCustomConstraints();
    QVERIFY(verifyButton->isEnabled());

    // Off: policy options forced off, the tab's own policies kept, no mark.
    feedAnswer(QStringLiteral(R"({"Policies":{"JE.FullColorPrint":"ON"}})"));
    QCOMPARE(current(QStringLiteral("SNTColorMode")), QStringLiteral("On"));
    cancelPrinting->setChecked(true);
    // Switching off forces the three policy options to Off and continue back on, while the tab
    // keeps colour On in its own policyValues. An off tab collects no password.
    toggle->pushButton(0)->click();
    QCOMPARE(policyOptions(), QStringList({"Off", "Off", "Off"}));
    QCOMPARE(tab->policyValues().value("SNTColorMode"), QStringLiteral("On"));
    QVERIFY(continuePrinting->isChecked() && !serverEdit->isEnabled());
    tab->markCustomConstraints();
    QVERIFY(!tab->isConstraintMarked());
    QCOMPARE(tab->collectOptionValues().value("SNT_password"), QString());

    // Back on with the port emptied meanwhile: the default comes back.
    portEdit->clear();
    // Switching on again refills an emptied port with the default.
    toggle->pushButton(1)->click();
    QCOMPARE(portEdit->text(), QStringLiteral("9094"));
}

void TestSNTTab::fieldRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Each row names the field by accessible name, the text typed into it key by key, and the text
    // the field must then hold.
    QTest::newRow("user: no leading blank, inner blanks kept") << "lnEditSNTUser"
                                                               << " jo ann"
                                                               << "jo ann";
    // Sixty-five characters typed leave sixty-four.
    QTest::newRow("user: at most 64 characters")
        << "lnEditSNTUser" << QString(65, QLatin1Char('x')) << QString(64, QLatin1Char('x'));
    // In source form the typed text has two backslashes between jo and ann; both are dropped.
    QTest::newRow("user: no backslash") << "lnEditSNTUser"
                                        << "jo\\\\ann"
                                        << "joann";
    QTest::newRow("server: no blank") << "lnEditSNTServer"
                                      << "print host"
                                      << "printhost";
    // The file reader halves a doubled backslash, so a server holding one
    // would come back as another name.
    QTest::newRow("server: no backslash, so it comes back as shown") << "lnEditSNTServer"
                                                                     << "srv.example;x=y\\\\z"
                                                                     << "srv.example;x=yz";
    // Letters are dropped from the port, so 90a94 becomes 9094.
    QTest::newRow("port: digits only") << "lnEditSNTPort"
                                       << "90a94"
                                       << "9094";
}

void TestSNTTab::fieldRules()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto *edit = named<QLineEdit>(tab, field);
    QVERIFY(edit);
    tab->reload();
    // The tab is switched on first, since its fields are disabled while it is off.
    toggle->pushButton(1)->click();
    edit->clear();
    // keyClicks types each character, so the field's input rules act as they do for a user.
    QTest::keyClicks(edit, typed);
    const QString typedText = edit->text();

    // Saved and selected again, the field holds what it held; Off, so that
    // the reload starts no login.
    toggle->pushButton(0)->click();
    // The collected values are written as a settings file and read back by reload.
    QVERIFY(writeCfgFile(AppState::settingsFile, tab->collectOptionValues(), true));
    tab->reload();
    QCOMPARE(edit->text(), typedText);
    QCOMPARE(typedText, shown);
}

void TestSNTTab::answers_data()
{
    QTest::addColumn<bool>("onVerify");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("marked");

    // Before each row the policies stand at On, On, On.
    const QString full =
        R"({"Policies":{"JE.FullColorPrint":"ON","DR.TonerliteRestriction":"PV.Off","DR.DuplexRestriction":"PV.On"}})";
    // onVerify rows click Verify first; box is the expected message, empty for none; options are
    // the colour, tonerlite and duplex choices afterwards. In the full answer ON and PV.On give On
    // and PV.Off gives Off, so the result is On, Off, On.
    QTest::newRow("accepted silently")
        << false << full << "" << QStringList {"On", "Off", "On"} << false;
    QTest::newRow("accepted on Verify")
        << true << full << successText << QStringList {"On", "Off", "On"} << false;
    // Policies an answer does not name keep their choices.
    QTest::newRow("only duplex named: the others stay")
        << false << R"({"Policies":{"DR.DuplexRestriction":"PV.Off"}})"
        << "" << QStringList {"On", "On", "Off"} << false;
    // Only the string ON turns colour on; a JSON true turns it Off.
    QTest::newRow("colour as JSON true is not ON")
        << false << R"({"Policies":{"JE.FullColorPrint":true}})"
        << "" << QStringList {"Off", "On", "On"} << false;
    // A refused login turns all three Off, shows the failure text even when no one clicked Verify,
    // and marks the tab.
    QTest::newRow("refused: all off, also silently")
        << false << R"({"Error":"INVALID_USER_NAME_OR_PASSWORD"})" << failedText
        << QStringList {"Off", "Off", "Off"} << true;
    QTest::newRow("refused on Verify beats the brace")
        << true << R"({"Error":"INVALID_USER_NAME_OR_PASSWORD"})" << failedText
        << QStringList {"Off", "Off", "Off"} << true;
    // An answer whose policies name only JE.MonoPrint shows the permission message, keeps all
    // three choices and leaves the tab unmarked.
    QTest::newRow("no permission to print, also silently")
        << false << R"({"Policies":{"JE.MonoPrint":"ON"}})"
        << "You do not have permission to print." << QStringList {"On", "On", "On"} << false;
    // An answer that is not JSON turns all three Off and marks the tab; the general message is
    // shown only after Verify.
    QTest::newRow("plain text on Verify")
        << true << "Service down"
        << "An unspecified error occured." << QStringList {"Off", "Off", "Off"} << true;
    QTest::newRow("plain text silently") << false << "Service down"
                                         << "" << QStringList {"Off", "Off", "Off"} << true;
}

void TestSNTTab::answers()
{
    QFETCH(bool, onVerify);
    QFETCH(QString, body);
    QFETCH(QString, box);
    QFETCH(QStringList, options);
    QFETCH(bool, marked);

    // Every row starts from the tab on, filled in and verified, with all three policies On.
    verifiedOn(
        R"({"JE.FullColorPrint":"ON","DR.TonerliteRestriction":"PV.On","DR.DuplexRestriction":"PV.On"})");
    QCOMPARE(policyOptions(), QStringList({"On", "On", "On"}));

    // The spy is attached before the click, so it catches the failure of the request Verify really
    // sends.
    QSignalSpy errors(client, &tcurl::errorReady);
    if (onVerify)
        verifyButton->click(); // also posts to a closed port
    feedAnswer(body);
    // The box is compared as a pair of its title, the tab's name, and its text.
    QCOMPARE(boxes->boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes->boxes[0], qMakePair(QStringLiteral("Sentrel"), box));
    QCOMPARE(policyOptions(), options);
    tab->markCustomConstraints();
    QCOMPARE(tab->isConstraintMarked(), marked);

    if (onVerify) {
        // The real request's failure, once the user has moved on, is stale.
        userEdit->setText(QStringLiteral("other"));
        QVERIFY(errors.wait(120000));
        QCOMPARE(boxes->boxes.size(), 1);
    }
}

void TestSNTTab::staleAnswersAndErrors()
{
    // Verified with duplex Off, so the policies read On, On, Off while nothing changes them.
    verifiedOn(
        R"({"JE.FullColorPrint":"ON","DR.TonerliteRestriction":"PV.On","DR.DuplexRestriction":"PV.Off"})");
    const QString oldTag = tag();

    // With the user changed, both the refused answer and the connection error under the old tag
    // are stale: no box appears and the policies stay.
    userEdit->setText(QStringLiteral("dana two"));
    emit client->messageReady(oldTag
                              + QStringLiteral(R"({"Error":"INVALID_USER_NAME_OR_PASSWORD"})"));
    emit client->errorReady(oldTag + QStringLiteral("Connection refused"));
    QCOMPARE(boxes->boxes.size(), 0);
    QCOMPARE(policyOptions(), QStringList({"On", "On", "Off"}));

    // A user name with a blank is found in the tag; an error keeps the policies.
    feedAnswer(QStringLiteral(R"({"Policies":{}})"));
    // The tag holding "dana two" matches, so the empty policy answer is taken and the tab is
    // unmarked.
    tab->markCustomConstraints();
    QVERIFY(!tab->isConstraintMarked());
    // A connection error under the current tag shows its message, keeps the policies and marks the
    // tab, with the message as the title's tooltip.
    emit client->errorReady(tag() + QStringLiteral("Connection refused"));
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].second, QStringLiteral("Unable to connect to the server."));
    QCOMPARE(policyOptions(), QStringList({"On", "On", "Off"}));
    tab->markCustomConstraints();
    QVERIFY(tab->isConstraintMarked());
    QCOMPARE(toggle->titleLabel()->toolTip(), QStringLiteral("Unable to connect to the server."));

    // The tag is matched whole: a server typed as an IPv6 address gets its
    // answer, and a tag for another port is stale.
    serverEdit->setText(QStringLiteral("[::1]"));
    // For a port P the stale tag names 1 followed by P, e.g. 15000 for 5000, which must not match
    // the field's port.
    const QString otherPort =
        QStringLiteral("<https://[::1]:1%1 %2>").arg(portEdit->text(), userEdit->text());
    emit client->messageReady(otherPort
                              + QStringLiteral(R"({"Error":"INVALID_USER_NAME_OR_PASSWORD"})"));
    QCOMPARE(boxes->boxes.size(), 1);
    // Only the exact tag for the bracketed server, the current port and the user brings the second
    // box.
    feedAnswer(QStringLiteral(R"({"Error":"INVALID_USER_NAME_OR_PASSWORD"})"));
    QCOMPARE(boxes->boxes.size(), 2);
    QCOMPARE(boxes->boxes[1].second, failedText);

    // A stale answer while Verify is pending still ends the check.
    verifyButton->click();
    // A pending Verify disables the button and shows a busy cursor.
    QVERIFY(!verifyButton->isEnabled());
    QCOMPARE(verifyButton->cursor().shape(), Qt::BusyCursor);
    // Even a stale answer ends the wait, enabling the button and restoring the arrow cursor,
    // without a box.
    emit client->messageReady(oldTag + QStringLiteral(R"({"Policies":{}})"));
    QVERIFY(verifyButton->isEnabled());
    QCOMPARE(verifyButton->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(boxes->boxes.size(), 2);
}

void TestSNTTab::screenshot()
{
    // Stored switched on with port 9094 but no password. The tab is marked, sized to 600 by 560,
    // shown and grabbed to a PNG in the temporary directory, and only the save is checked.
    writeSettings({"SNT_enabled=ON", "SNT_notify=ON", "SNT_blocking=ON", "SNT_server=127.0.0.1",
                   "SNT_port=9094", "SNT_username=frank"});
    tab->reload();
    tab->markCustomConstraints();
    tab->resize(600, 560);
    tab->show();
    QVERIFY(tab->grab().save(QDir::tempPath() + QStringLiteral("/vellumark-snttab.png")));
}

VM_TEST_MAIN(TestSNTTab)
#include "tst_snttab.moc"
