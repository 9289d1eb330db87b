/*
 * Exercises the per-user settings files through their public functions: printer files and profiles
 * are written with writeCfgFile, writeProfileFile, refreshProfileDefaults, rewriteProfile and
 * writePerUserFile, then read back with readCfgValue and readCfgValues or compared byte for byte.
 * init gives each test a fresh temporary base, points SystemPaths and AppState::perUserDirectory
 * into it and installs a small option model with Duplex None and PageSize A4 defaults; cleanup
 * clears that global state again. The model is owned by m_model while AppState::optionModel only
 * borrows it, so the global is cleared before any model is replaced or destroyed. Helpers check
 * file type and mode with lstat, lower the file size limit to force failing writes, and count
 * opens to prove that lookups share one cached read.
 */
#include "ModelFixture.h"
#include "HangGuard.h"
#include "OpenCounter.h"
#include "TestMain.h"

#include "model/tOptionModel.h"
#include "system/AppState.h"
#include "system/PerUserFiles.h"
#include "system/ProfileFiles.h"
#include "system/SecretCipher.h"
#include "system/SystemPaths.h"

#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty one read the same; tests that must tell them apart use QFileInfo::exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file and writes raw bytes without going through the code under test; a
// failed QVERIFY here records the failure but returns only from this helper.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Sorts a copy, so comparisons do not depend on the hash order in which options were written.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Lowers the file size limit of this process for one scope, so that a write
// fails even for root; root ignores permission bits but not this limit.
class FileSizeLimit
{
public:
    // Saves the current limit, ignores SIGXFSZ, then lowers only the soft limit; m_active records
    // whether setrlimit succeeded.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Without this, the first write past the limit raises SIGXFSZ, whose default action ends
        // the whole test run; ignored, the write fails with an error the code under test must
        // handle.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        // Only the soft limit is lowered, which an unprivileged process may do, and the saved hard
        // limit lets the destructor raise it back.
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // Restores the limit and the old handler, so files written after the scope are not cut short.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool isActive() const { return m_active; }

private:
    // The limit in force before the scope, restored by the destructor.
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
    // Stays false when setrlimit failed; tests check it so a failing write is not credited to a
    // limit that never applied.
    bool m_active = false;
};

// lstat reports a symbolic link's own mode rather than its target's; the mask keeps permission,
// setuid, setgid and sticky bits, and a missing path yields 0.
mode_t modeOf(const QString &path)
{
    struct stat info
    {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// True only for a regular file itself; a link to a regular file gives false because lstat does not
// follow it.
bool isRegularFile(const QString &path)
{
    struct stat info
    {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// Each private slot is one test, run by QtTest between init and cleanup; a slot ending in _data
// supplies the rows for the slot of the same name.
class tst_PerUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printerFileRoundTrip();
    void profileFileRoundTrip();
    void emptyProfileHasHeader();
    void linesAndKeys();
    void unreadableSettingsFile();
    void staleDefaultRule_data();
    void staleDefaultRule();
    void staleDefaultFromChangedPpd();
    void cancelRefreshRewritesOnlyStaleLines();
    void failedWriteKeepsOldFile();
    void unusableDirectoryReportsFailure();
    void directoryCreation();
    void writerRefusesLineBreaks_data();
    void writerRefusesLineBreaks();
    void linksAreReplacedNotFollowed_data();
    void linksAreReplacedNotFollowed();
    void readOnlyFileIsReplaced();
    void profileRenameNeverFollowsLinks();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void lookupsReadTheFileOnce();
    void untrustedFolderIsLeftAlone_data();
    void untrustedFolderIsLeftAlone();
    void filesAreTheUsersAlone_data();
    void filesAreTheUsersAlone();

private:
    void useFixtureModel(const QString &name);
    void useDefaults(const QHash<QString, QString> &defaults);
    // The stored path ends with a slash, so file names are appended directly.
    QString dir() const { return AppState::perUserDirectory; }

    // Owns the temporary tree; resetting it deletes everything the test created.
    std::unique_ptr<QTemporaryDir> m_base;
    // Owns the model that AppState::optionModel points to while a test runs.
    std::unique_ptr<tOptionModel> m_model;
};

void tst_PerUserFiles::init()
{
    // A new temporary directory per test keeps files from one test out of the next.
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
    // Also moves SystemPaths::perUserDirectory into the temporary tree, which directoryCreation
    // relies on once AppState::perUserDirectory is cleared.
    SystemPaths::setUserBase(m_base->path());
    // The folder is not created here; tests call mkpath or makePerUserDirectory, and
    // unusableDirectoryReportsFailure relies on it being absent.
    AppState::perUserDirectory = m_base->path() + QStringLiteral("/tolvane/user/");
    AppState::settingsFile.clear();
    // These two defaults supply the suffixes expected elsewhere, such as PageSize=A5;A4 and
    // Duplex=None;None.
    useDefaults({{QStringLiteral("Duplex"), QStringLiteral("None")},
                 {QStringLiteral("PageSize"), QStringLiteral("A4")}});
}

void tst_PerUserFiles::cleanup()
{
    // The borrowed pointer is cleared before m_model is destroyed, so AppState never points at a
    // freed model.
    AppState::optionModel = nullptr;
    AppState::settingsFile.clear();
    AppState::perUserDirectory.clear();
    m_model.reset();
    m_base.reset();
}

void tst_PerUserFiles::useFixtureModel(const QString &name)
{
    // Cleared first because assigning m_model below destroys the model the global may still point
    // to.
    AppState::optionModel = nullptr;
    // VM_TEST_DATA names the fixture folder; the model is built from the named PPD fixture there.
    m_model = buildModelFromFixture(QStringLiteral(VM_TEST_DATA "/") + name);
    QVERIFY(m_model);
    AppState::optionModel = m_model.get();
}

// Builds a bare model with a name and the given default choices and nothing else.
void tst_PerUserFiles::useDefaults(const QHash<QString, QString> &defaults)
{
    AppState::optionModel = nullptr;
    m_model = std::make_unique<tOptionModel>();
    // The model name becomes the bracketed second header line of every profile written.
    m_model->setModelName(QStringLiteral("Tolvane Test Model"));
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
        m_model->insertDefaultChoice(it.key(), it.value());
    AppState::optionModel = m_model.get();
}

// Saves a printer file under the old fixture PPD, checks its exact lines, then reads every key
// back through the readers.
void tst_PerUserFiles::printerFileRoundTrip()
{
    useFixtureModel(QStringLiteral("files-duplex-old.ppd"));
    // OptionHash keeps both values inserted under CustomWatermarkStore, as the two values read
    // back at the end show, so options.size() is 8.
    OptionHash options;
    options.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
    options.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    // A key without a PPD default keeps = and ; in its value; the ; is not treated as a separator.
    options.insert(QStringLiteral("SNT_server"), QStringLiteral("host=print;port=1"));
    options.insert(QStringLiteral("JobNote"), QStringLiteral("Gr\u00fc\u00dfe \u65e5\u672c a\\b"));
    options.insert(QStringLiteral("CustomJobName"), QStringLiteral("Job\\1"));
    // The value holds two backslashes, which the file must hold as four.
    options.insert(QStringLiteral("CustomWatermarkSet"), QStringLiteral("C:\\\\marks"));
    options.insert(QStringLiteral("CustomWatermarkStore"), QStringLiteral("first\\mark"));
    options.insert(QStringLiteral("CustomWatermarkStore"), QStringLiteral("second"));

    const QString path = dir() + QStringLiteral("Office.cfg");
    QVERIFY(writeCfgFile(path, options, true));
    // Takes the bare name and looks in the per-user folder, so it finds Office.cfg only because
    // path was built from dir().
    QVERIFY(cfgFileExists(QStringLiteral("Office")));

    // Splitting after the final newline yields one trailing empty string, so 8 options give 9
    // parts.
    const QStringList lines = QString::fromUtf8(readBytes(path)).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), options.size() + 1);
    QCOMPARE(lines.last(), QString());
    QVERIFY(!lines.contains(QStringLiteral("[Profile]")));
    // Only keys with a PPD default carry it; only the three escaped keys
    // have their backslashes doubled.
    QVERIFY(lines.contains(QStringLiteral("Duplex=DuplexNoTumble;None")));
    QVERIFY(lines.contains(QStringLiteral("PageSize=A5;A4")));
    QVERIFY(lines.contains(QStringLiteral("SNT_server=host=print;port=1")));
    QVERIFY(lines.contains(QStringLiteral("JobNote=Gr\u00fc\u00dfe \u65e5\u672c a\\b")));
    QVERIFY(lines.contains(QStringLiteral("CustomJobName=Job\\\\1")));
    QVERIFY(lines.contains(QStringLiteral("CustomWatermarkSet=C:\\\\\\\\marks")));
    QVERIFY(lines.contains(QStringLiteral("CustomWatermarkStore=first\\\\mark")));

    // The readers look keys up in the file named by AppState::settingsFile rather than taking a
    // path.
    AppState::settingsFile = path;
    const QStringList singleKeys = {"Duplex",  "PageSize",      "SNT_server",
                                    "JobNote", "CustomJobName", "CustomWatermarkSet"};
    // readCfgValue strips the ;default suffix and undoes the doubling, so each single key reads
    // back exactly as inserted.
    for (const QString &key : singleKeys)
        QCOMPARE(readCfgValue(key), options.value(key));
    // Repeated values come back as stored; their reader undoes the doubling.
    QCOMPARE(sorted(readCfgValues(QStringLiteral("CustomWatermarkStore"))),
             QStringList({QStringLiteral("first\\\\mark"), QStringLiteral("second")}));
}

void tst_PerUserFiles::profileFileRoundTrip()
{
    // Two hundred repeats cut to 1024 characters; the backslash-n is two literal characters, so
    // the description holds no line break.
    const QString description = QStringLiteral("\u00c9t\u00e9 \\n").repeated(200).left(1024);
    // The encrypted login is longer than 1024 characters, so it must be written and read as one
    // whole line.
    const QString login = encryptPassword(QStringLiteral("someone@example.org").repeated(40));
    QVERIFY(login.size() > 1024);
    OptionHash options;
    options.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
    options.insert(QStringLiteral("UserLoginName"), login);
    options.insert(QStringLiteral("CustomJobName"), QStringLiteral("a\\b=c"));

    const QString path = dir() + QStringLiteral("My profile.cfg");
    QVERIFY(writeProfileFile(path, options, false, description));
    const QList<QByteArray> lines = readBytes(path).split('\n');
    // Header order: [Profile], the bracketed model name, then the description, before any option
    // line.
    QCOMPARE(lines.value(0), QByteArray("[Profile]"));
    QCOMPARE(lines.value(1), QByteArray("[Tolvane Test Model]"));
    // The description is written raw, with its backslash not doubled.
    QCOMPARE(lines.value(2), ("ProfileDescription=" + description).toUtf8());
    QVERIFY(lines.contains("Duplex=DuplexTumble")); // profiles carry no saved defaults

    AppState::settingsFile = path;
    QCOMPARE(readCfgValue(QStringLiteral("ProfileDescription")), description);
    QCOMPARE(readCfgValue(QStringLiteral("UserLoginName")), login);
    QCOMPARE(decryptPassword(readCfgValue(QStringLiteral("UserLoginName"))),
             QStringLiteral("someone@example.org").repeated(40));
    // The = inside the value survives because only the first = splits key from value.
    QCOMPARE(readCfgValue(QStringLiteral("CustomJobName")), QStringLiteral("a\\b=c"));
    QCOMPARE(readCfgValue(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));

    // A later save replaces the file whole.
    options.clear();
    options.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    QVERIFY(writeProfileFile(path, options, false, QStringLiteral("short")));
    // PageSize=A5 carries no ;A4 although the model has an A4 default, and the last line still
    // ends in a newline.
    QCOMPARE(
        readBytes(path),
        QByteArray("[Profile]\n[Tolvane Test Model]\nProfileDescription=short\nPageSize=A5\n"));
}

// An empty profile still gets its three header lines with an empty description, while an empty
// printer file at the same path is zero bytes.
void tst_PerUserFiles::emptyProfileHasHeader()
{
    const QString path = dir() + QStringLiteral("Empty.cfg");
    QVERIFY(writeProfileFile(path, OptionHash(), false, QString()));
    QCOMPARE(readBytes(path), QByteArray("[Profile]\n[Tolvane Test Model]\nProfileDescription=\n"));
    QVERIFY(writeCfgFile(path, OptionHash(), true));
    QCOMPARE(readBytes(path), QByteArray());
}

void tst_PerUserFiles::linesAndKeys()
{
    QDir().mkpath(dir());
    const QString path = dir() + QStringLiteral("Hand.cfg");
    // With the five-byte Note= prefix, the embedded Duplex=DuplexTumble starts 1025 bytes into the
    // line, just past a 1024-byte boundary, where a chunked reader would see a line of its own.
    const QByteArray longNote = QByteArray(1020, 'x') + "Duplex=DuplexTumble";
    // Foo appears twice, the second with a CRLF ending; Bare has no =; the last line has no final
    // newline.
    writeBytes(path, "Note=" + longNote
                         + "\n"
                           "Foo=one\n"
                           "Foo=two\r\n"
                           "Bare\n"
                           "Empty=\n"
                           "Eq=a=b\n"
                           "Duplex=DuplexNoTumble;None");
    AppState::settingsFile = path;

    // Whole lines: the tail of a long line is no line of its own.
    QCOMPARE(readCfgValue(QStringLiteral("Note")), QString::fromLatin1(longNote));
    // The later real Duplex line is found, and its saved default None matches the model's, so the
    // stored choice is returned.
    QCOMPARE(readCfgValue(QStringLiteral("Duplex")), QStringLiteral("DuplexNoTumble"));
    // readCfgValue returns the first match and readCfgValues every match in file order; the CR of
    // the CRLF line is not part of two.
    QCOMPARE(readCfgValue(QStringLiteral("Foo")), QStringLiteral("one"));
    QCOMPARE(readCfgValues(QStringLiteral("Foo")),
             QStringList({QStringLiteral("one"), QStringLiteral("two")}));
    QCOMPARE(readCfgValue(QStringLiteral("Eq")), QStringLiteral("a=b"));
    // An empty value reads as a null string, the same as an absent key, so callers cannot tell
    // Empty= from a missing line.
    QVERIFY(readCfgValue(QStringLiteral("Empty")).isNull());
    QVERIFY(readCfgValue(QStringLiteral("Bare")).isNull());
    // Keys match whole and case-sensitively: foo and the prefix Fo find nothing.
    QVERIFY(readCfgValue(QStringLiteral("foo")).isNull());
    QVERIFY(readCfgValue(QStringLiteral("Fo")).isNull());
    QVERIFY(readCfgValues(QStringLiteral("Missing")).isEmpty());
}

void tst_PerUserFiles::unreadableSettingsFile()
{
    QVERIFY(QDir().mkpath(dir()));
    // An empty path, the folder itself and a file that does not exist all read as null or empty
    // without error.
    const QStringList paths = {QString(), dir(), dir() + QStringLiteral("missing.cfg")};
    for (const QString &path : paths) {
        AppState::settingsFile = path;
        QVERIFY2(readCfgValue(QStringLiteral("Duplex")).isNull(), qPrintable(path));
        QVERIFY2(readCfgValues(QStringLiteral("Duplex")).isEmpty(), qPrintable(path));
    }
    // Nothing to refresh is no failure: Cancel shows no box for it.
    QVERIFY(refreshProfileDefaults(dir() + QStringLiteral("missing.cfg")));
    // Refreshing does not create the file it was asked to refresh.
    QVERIFY(!QFileInfo::exists(dir() + QStringLiteral("missing.cfg")));
}

// Each row gives parseCfgValue a key and the text stored after =, checked against the model's
// Duplex default None from init.
void tst_PerUserFiles::staleDefaultRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // Saved default None equals the current None, so the user's choice stands.
    QTest::newRow("saved default unchanged") << "Duplex"
                                             << "DuplexNoTumble;None"
                                             << "DuplexNoTumble";
    // Saved default DuplexTumble no longer equals None, so the choice is dropped for the current
    // default.
    QTest::newRow("saved default changed") << "Duplex"
                                           << "DuplexNoTumble;DuplexTumble"
                                           << "None";
    // Without ; the whole stored text is the choice.
    QTest::newRow("no suffix") << "Duplex"
                               << "DuplexTumble"
                               << "DuplexTumble";
    // An empty choice reads as null even though its saved default matches.
    QTest::newRow("empty choice") << "Duplex"
                                  << ";None" << QString();
    // An empty saved default is not treated as changed, so the choice stands.
    QTest::newRow("empty saved default") << "Duplex"
                                         << "DuplexTumble;"
                                         << "DuplexTumble";
    // Duplex has a model default, so its doubled backslashes stay doubled: two in, two out.
    QTest::newRow("PPD key not undoubled") << "Duplex"
                                           << "a\\\\b"
                                           << "a\\\\b";
    // JobNote has no model default, so ; is part of its value.
    QTest::newRow("other key keeps ;") << "JobNote"
                                       << "a;b"
                                       << "a;b";
    // Stored as a, three backslashes, b, two backslashes; each pair becomes one and the odd one
    // stays, giving a, two backslashes, b, one backslash.
    QTest::newRow("other key undoubled") << "JobNote"
                                         << "a\\\\\\b\\\\"
                                         << "a\\\\b\\";
    // An empty stored value also reads as null.
    QTest::newRow("other key empty") << "JobNote"
                                     << "" << QString();
}

void tst_PerUserFiles::staleDefaultRule()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const QString value = parseCfgValue(key, stored);
    QCOMPARE(value, expected);
    // Nullness is compared separately because QCOMPARE treats a null and an empty QString as
    // equal.
    QCOMPARE(value.isNull(), expected.isNull());
}

void tst_PerUserFiles::staleDefaultFromChangedPpd()
{
    useFixtureModel(QStringLiteral("files-duplex-old.ppd"));
    OptionHash options;
    options.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble"));
    options.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    const QString path = dir() + QStringLiteral("Office.cfg");
    // Saved under the old PPD, Duplex carries that PPD's default as its suffix.
    QVERIFY(writeCfgFile(path, options, true));
    AppState::settingsFile = path;
    QCOMPARE(readCfgValue(QStringLiteral("Duplex")), QStringLiteral("DuplexNoTumble"));

    // The driver was updated and now defaults to short-edge duplex.
    useFixtureModel(QStringLiteral("files-duplex-new.ppd"));
    // Under the new PPD the saved default no longer matches, so the new default comes back, while
    // PageSize, whose A4 default is unchanged, keeps A5.
    QCOMPARE(readCfgValue(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    QCOMPARE(readCfgValue(QStringLiteral("PageSize")), QStringLiteral("A5"));

    // The stale line is rewritten with the current default on both sides of ;, and PageSize=A5;A4
    // is left as it was.
    QVERIFY(refreshProfileDefaults(path));
    QCOMPARE(sorted(QString::fromUtf8(readBytes(path)).split(QLatin1Char('\n'))),
             QStringList({QString(), QStringLiteral("Duplex=DuplexTumble;DuplexTumble"),
                          QStringLiteral("PageSize=A5;A4")}));
}

void tst_PerUserFiles::cancelRefreshRewritesOnlyStaleLines()
{
    QVERIFY(QDir().mkpath(dir()));
    const QString path = dir() + QStringLiteral("Mixed.cfg");
    // A 1500-byte description ending in ;None=x has no model default, so refresh must leave it
    // although it contains ; and a later =.
    const QByteArray description = "ProfileDescription=" + QByteArray(1500, 'd') + ";None=x";
    // Covers a stale Duplex with CRLF, a current PageSize, a key without a model default, a Duplex
    // without suffix, a line of raw non-ASCII bytes, and a stale last line without a final
    // newline.
    const QByteArray before = "[Profile]\n"
                              "[Tolvane Test Model]\n"
                              + description
                              + "\n"
                                "Duplex=DuplexNoTumble;DuplexTumble\r\n"
                                "PageSize=A5;A4\n"
                                "JobNote=x;Other\n"
                                "Duplex=DuplexTumble\n"
                                "Gr\xc3\xbc\xc3\x9f"
                                "e=\xff\xfe;raw\n"
                                "Duplex=Simplex;Old";
    // Only the two stale Duplex lines differ, each now None;None and each keeping its CRLF or
    // missing newline; every other byte is the same.
    const QByteArray after = "[Profile]\n"
                             "[Tolvane Test Model]\n"
                             + description
                             + "\n"
                               "Duplex=None;None\r\n"
                               "PageSize=A5;A4\n"
                               "JobNote=x;Other\n"
                               "Duplex=DuplexTumble\n"
                               "Gr\xc3\xbc\xc3\x9f"
                               "e=\xff\xfe;raw\n"
                               "Duplex=None;None";
    writeBytes(path, before);
    QVERIFY(refreshProfileDefaults(path));
    QCOMPARE(readBytes(path), after);
    // Hidden files are listed too, so no temporary or backup file may be left beside Mixed.cfg.
    QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("Mixed.cfg")}));

    // Nothing stale: the file is left alone.
    QVERIFY(refreshProfileDefaults(path));
    QCOMPARE(readBytes(path), after);
}

void tst_PerUserFiles::failedWriteKeepsOldFile()
{
    QVERIFY(QDir().mkpath(dir()));
    const QString path = dir() + QStringLiteral("Office.cfg");
    const QByteArray old = "Duplex=DuplexNoTumble;DuplexTumble\nPageSize=A5;A4\n";
    writeBytes(path, old);

    // 4096 characters is far over the 10-byte limit set below, so the write fails partway.
    OptionHash big;
    big.insert(QStringLiteral("JobNote"), QString(4096, QLatin1Char('n')));
    {
        // Inside this scope any write past 10 bytes fails with an error rather than a signal.
        FileSizeLimit limit(10);
        QVERIFY(limit.isActive());
        QVERIFY(!writeCfgFile(path, big, true));
        QVERIFY(!writeProfileFile(path, big, false, QString(4096, QLatin1Char('d'))));
        QVERIFY(!refreshProfileDefaults(path)); // its Duplex line is stale
    }
    // After all three failures the old bytes remain and no other file exists, so a failed save
    // neither truncates the file nor leaves a partial one beside it.
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("Office.cfg")}));
}

void tst_PerUserFiles::unusableDirectoryReportsFailure()
{
    // The per-user directory path runs through a regular file.
    const QString blocker = m_base->path() + QStringLiteral("/tolvane");
    // A regular file at the first level of the per-user path makes both folder creation and every
    // write under it fail.
    writeBytes(blocker, "not a directory");
    QVERIFY(!makePerUserDirectory());
    QVERIFY(!writeCfgFile(dir() + QStringLiteral("Office.cfg"), OptionHash(), true));
    QVERIFY(!writeProfileFile(dir() + QStringLiteral("P.cfg"), OptionHash(), false, QString()));
    // The blocking file is neither removed nor overwritten by the failed attempts.
    QCOMPARE(readBytes(blocker), QByteArray("not a directory"));
}

void tst_PerUserFiles::directoryCreation()
{
    // umask 0 shows the modes makePerUserDirectory requests, not ones reduced by the caller's
    // umask; it is restored before any QVERIFY can return early.
    const mode_t oldMask = umask(0);
    const bool made = makePerUserDirectory();
    umask(oldMask);
    QVERIFY(made);
    // Both levels, the parent and the per-user folder, must end up 0775.
    for (const QString &level : {m_base->path() + QStringLiteral("/tolvane"), dir()}) {
        struct stat info
        {};
        QCOMPARE(stat(QFile::encodeName(level).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0775));
    }
    // A second call on existing folders also succeeds.
    QVERIFY(makePerUserDirectory());

    QVERIFY(!cfgFileExists(QStringLiteral("Office")));
    // A folder named Office.cfg also makes cfgFileExists true.
    QVERIFY(QDir(dir()).mkdir(QStringLiteral("Office.cfg")));
    QVERIFY(cfgFileExists(QStringLiteral("Office")));

    // Without a directory from the main window, the user's default one is used.
    AppState::perUserDirectory.clear();
    QCOMPARE(perUserDirectoryPath(), SystemPaths::perUserDirectory());
    // The fallback lies inside the temporary base because init passed it to
    // SystemPaths::setUserBase.
    QVERIFY(perUserDirectoryPath().startsWith(m_base->path()));
}

// Each row places a line break where it could start a new key line: in a value, a key, a PPD
// choice or the profile description.
void tst_PerUserFiles::writerRefusesLineBreaks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");
    QTest::newRow("line feed in a value") << "CustomJobName"
                                          << "evil\nUserLogin=True"
                                          << "";
    QTest::newRow("carriage return in a value") << "JobNote"
                                                << "a\rb"
                                                << "";
    QTest::newRow("line feed in a key") << "Job\nName"
                                        << "x"
                                        << "";
    QTest::newRow("line feed in a PPD choice") << "Duplex"
                                               << "None\nPageSize=A3"
                                               << "";
    QTest::newRow("line feed in a description") << "JobNote"
                                                << "x"
                                                << "one\ntwo";
}

void tst_PerUserFiles::writerRefusesLineBreaks()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, description);
    QVERIFY(QDir().mkpath(dir()));
    const QString path = dir() + QStringLiteral("Office.cfg");
    const QByteArray old = "PageSize=A5;A4\n";
    writeBytes(path, old);

    OptionHash options;
    options.insert(QStringLiteral("PageSize"), QStringLiteral("A4"));
    options.insert(key, value);
    // writeCfgFile takes no description, so rows with one are run through writeProfileFile alone.
    if (description.isEmpty())
        QVERIFY(!writeCfgFile(path, options, true));
    QVERIFY(!writeProfileFile(path, options, false, description));
    // The refusal comes before the file is touched: the old bytes stay and no other file appears.
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList({"Office.cfg"}));
}

void tst_PerUserFiles::linksAreReplacedNotFollowed_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("printer file") << "cfg";
    QTest::newRow("profile") << "profile";
    QTest::newRow("refresh on Cancel") << "refresh";
    QTest::newRow("any file of the folder") << "file";
}

void tst_PerUserFiles::linksAreReplacedNotFollowed()
{
    QFETCH(QString, writer);
    QVERIFY(QDir().mkpath(dir()));
    // The outside target holds a stale Duplex line, so a refresh that followed the link would
    // change it.
    const QString target = m_base->path() + QStringLiteral("/elsewhere.txt");
    const QByteArray precious = "Duplex=DuplexNoTumble;DuplexTumble\nsomeone else's\n";
    writeBytes(target, precious);
    const QString path = dir() + QStringLiteral("Office.cfg");
    QVERIFY(QFile::link(target, path));

    OptionHash options;
    options.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    if (writer == "cfg") {
        QVERIFY(writeCfgFile(path, options, true));
        // The link itself is replaced by a regular file with only the new content.
        QCOMPARE(readBytes(path), QByteArray("PageSize=A5;A4\n"));
    } else if (writer == "profile") {
        QVERIFY(writeProfileFile(path, options, false, QStringLiteral("d")));
        QVERIFY(readBytes(path).startsWith("[Profile]\n"));
    } else if (writer == "refresh") {
        // A link is nothing saved here: nothing to refresh, nothing followed.
        QVERIFY(refreshProfileDefaults(path));
    } else {
        // writePerUserFile stores the given bytes under any name in the folder.
        QVERIFY(writePerUserFile(path, "Telemetry=True\n"));
        QCOMPARE(readBytes(path), QByteArray("Telemetry=True\n"));
    }
    // The target is unchanged in every row.
    QCOMPARE(readBytes(target), precious);
    // Refresh writes nothing here, so the path stays a link and is not checked.
    if (writer != "refresh")
        QVERIFY(isRegularFile(path));
}

void tst_PerUserFiles::readOnlyFileIsReplaced()
{
    QVERIFY(QDir().mkpath(dir()));
    const QString path = dir() + QStringLiteral("Office.cfg");
    writeBytes(path, "PageSize=A5;A4\n");
    // Owner and group may only read, yet the save succeeds with new content, so the writer does
    // not need the old file to be writable.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    OptionHash options;
    options.insert(QStringLiteral("PageSize"), QStringLiteral("Letter"));
    QVERIFY(writeCfgFile(path, options, true));
    QCOMPARE(readBytes(path), QByteArray("PageSize=Letter;A4\n"));
}

void tst_PerUserFiles::profileRenameNeverFollowsLinks()
{
    QVERIFY(QDir().mkpath(dir()));
    const QString target = m_base->path() + QStringLiteral("/elsewhere.txt");
    const QByteArray precious = "someone else's\n";
    writeBytes(target, precious);
    // Old is a regular profile; New and Linked are links to the outside file.
    writeBytes(profilePath(QStringLiteral("Old")), "[Profile]\n[M]\nProfileDescription=a\nX=1\n");
    QVERIFY(QFile::link(target, profilePath(QStringLiteral("New"))));
    QVERIFY(QFile::link(target, profilePath(QStringLiteral("Linked"))));

    // With the fourth argument false, a link at the new name counts as an existing target.
    QCOMPARE(
        rewriteProfile(QStringLiteral("Old"), QStringLiteral("New"), QStringLiteral("b"), false),
        ProfileRewrite::TargetExists);
    // With it true, the link at New becomes a regular file holding Old's lines with description b,
    // and Old is removed.
    QCOMPARE(
        rewriteProfile(QStringLiteral("Old"), QStringLiteral("New"), QStringLiteral("b"), true),
        ProfileRewrite::Done);
    QVERIFY(isRegularFile(profilePath(QStringLiteral("New"))));
    QCOMPARE(readBytes(profilePath(QStringLiteral("New"))),
             QByteArray("[Profile]\n[M]\nProfileDescription=b\nX=1\n"));
    QVERIFY(!QFileInfo::exists(profilePath(QStringLiteral("Old"))));
    // A linked profile is no profile of this folder: not read, not listed.
    QCOMPARE(rewriteProfile(QStringLiteral("Linked"), QStringLiteral("Linked"), QStringLiteral("c"),
                            false),
             ProfileRewrite::Failed);
    // Linked is skipped, so only New is listed.
    QCOMPARE(listProfileNames(), QStringList({"New"}));
    QCOMPARE(readBytes(target), precious);
}

void tst_PerUserFiles::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    // Whether readPerUserFile and the lookups accept the file.
    QTest::addColumn<bool>("readable");
    // What the pass at program start does with it: "0600" made the user's
    // alone, "aside" set aside, "left" as it was, "named" left as it was
    // and named as not set aside.
    QTest::addColumn<QString>("atStart");
    QTest::newRow("regular file") << "regular" << true << "0600";
    // 1 MiB is 1048576 bytes; exactly that is accepted, 1048577 is not.
    QTest::newRow("exactly 1 MiB") << "1MiB" << true << "0600";
    QTest::newRow("one byte over 1 MiB") << "over" << false << "0600";
    QTest::newRow("100 MB") << "huge" << false << "0600";
    QTest::newRow("FIFO") << "fifo" << false << "left";
    QTest::newRow("link to a regular file") << "link" << false << "left";
    QTest::newRow("folder") << "folder" << false << "left";
    // Read-only and world-readable files are read, and the reader then narrows their mode to 0600.
    QTest::newRow("read-only") << "0400" << true << "0600";
    QTest::newRow("readable by all") << "0644" << true << "0600";
    // Its other link, elsewhere, keeps its mode: a copy takes its place.
    QTest::newRow("readable by all, linked elsewhere") << "linked" << true << "0600";
    // Any write bit for other accounts makes the file unread and set aside at start.
    QTest::newRow("writable by everyone") << "0666" << false << "aside";
    QTest::newRow("writable by others only") << "0602" << false << "aside";
    // Too big to copy aside: made 0600, it would pass for the user's own.
    QTest::newRow("writable by everyone, over 1 MiB") << "0666 over" << false << "named";
}

void tst_PerUserFiles::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);
    QVERIFY(QDir().mkpath(dir()));
    const QString path = dir() + QStringLiteral("Office.cfg");
    const QByteArray line = "[Profile]\nPageSize=A5;A4\n";
    const QByteArray path8 = QFile::encodeName(path);
    const QString elsewhere = m_base->path() + QStringLiteral("/elsewhere.cfg");
    if (kind == "regular") {
        writeBytes(path, line);
    } else if (kind == "1MiB" || kind.endsWith("over") || kind == "huge") {
        writeBytes(path, line);
        // Sizes: 1MiB gives 1048576 bytes, over and 0666 over give 1048577, huge gives 100000000.
        const off_t size = kind == "1MiB"          ? 1 << 20
                           : kind.endsWith("over") ? (1 << 20) + 1
                                                   : 100000000;
        QCOMPARE(truncate(path8.constData(), size), 0); // sparse: cheap to make
        // Among the size kinds only 0666 over starts with 0.
        if (kind.startsWith('0'))
            QCOMPARE(chmod(path8.constData(), 0666), 0);
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(path8.constData(), 0644), 0);
    } else if (kind == "link") {
        writeBytes(m_base->path() + QStringLiteral("/real.cfg"), line);
        QVERIFY(QFile::link(m_base->path() + QStringLiteral("/real.cfg"), path));
    } else if (kind == "linked") {
        writeBytes(path, line);
        QCOMPARE(chmod(path8.constData(), 0644), 0);
        // The hard link shares the inode, so a chmod of path would also change elsewhere.
        QCOMPARE(link(path8.constData(), QFile::encodeName(elsewhere).constData()), 0);
    } else if (kind.startsWith('0')) {
        writeBytes(path, line);
        // The kind is the octal mode itself: 0602 is owner read-write plus write for others.
        QCOMPARE(chmod(path8.constData(), mode_t(kind.toInt(nullptr, 8))), 0);
    } else {
        // The folder row makes the path a directory.
        QVERIFY(QDir().mkpath(path));
    }

    OpenCounter counter(path);
    QVERIFY(counter.isWatching());
    QByteArray bytes;
    {
        // A FIFO opened for reading would wait for a writer for ever.
        const HangGuard guard("reading an unusual settings file");
        QCOMPARE(readPerUserFile(path, &bytes), readable);
        // The folder's reader refuses the same: the file holds "[Profile]"
        // and no description, a printer's of the older shape.
        QCOMPARE(nonProfileSettingsNames(), readable ? QStringList {"Office"} : QStringList());
        QCOMPARE(countProfiles(), int(readable));
    }
    if (readable)
        QVERIFY(bytes.startsWith(line));
    // Taking the count here leaves out the opens made by the folder readers above.
    const int opensBefore = counter.opens();
    AppState::settingsFile = path;
    // Unreadable kinds give null for every lookup, the same as a missing key.
    for (int i = 0; i < 200; ++i)
        QCOMPARE(readCfgValue(QStringLiteral("PageSize")),
                 readable ? QStringLiteral("A5") : QString());
    QCOMPARE(readCfgValues(QStringLiteral("PageSize")).size(), readable ? 1 : 0);
    // Read once for all lookups; what is no regular file of a sane size is
    // not even opened.
    QCOMPARE(counter.opens() - opensBefore, readable ? 1 : 0);
    // A file that is read is the user's alone from then on, but for one
    // whose other link would change too.
    if (readable)
        QCOMPARE(modeOf(path), mode_t(kind == "linked" ? 0644 : 0600));

    // The pass at start opens nothing but the files it copies: a linked one,
    // and one it sets aside because another account could have written it,
    // under a name that is never read.
    QFETCH(QString, atStart);
    const mode_t modeBefore = modeOf(path);
    QStringList names;
    QStringList newNames;
    // names receives each file the pass handled; newNames the name it was moved to, or an empty
    // string when it stayed.
    QVERIFY(securePerUserFiles(true, &names, &newNames));
    // Counted since opensBefore: a readable file had one open from the lookups, plus one for the
    // copy of the linked file; a file set aside adds one for its copy; anything else adds none.
    QCOMPARE(counter.opens() - opensBefore, readable             ? (kind == "linked" ? 2 : 1)
                                            : atStart == "aside" ? 1
                                                                 : 0);
    const QString aside = path + QStringLiteral(".set-aside");
    QCOMPARE(names,
             atStart == "aside" || atStart == "named" ? QStringList {"Office.cfg"} : QStringList());
    QCOMPARE(newNames, atStart == "aside"   ? QStringList {"Office.cfg.set-aside"}
                       : atStart == "named" ? QStringList {QString()}
                                            : QStringList());
    // Only a file set aside leaves its old name.
    QCOMPARE(QFileInfo::exists(path), atStart != "aside");
    if (atStart == "aside") {
        QCOMPARE(modeOf(aside), mode_t(0600));
        QCOMPARE(readBytes(aside), line);
        QCOMPARE(countProfiles(), 0);
        QVERIFY(securePerUserFiles(true, &names, &newNames));
        QCOMPARE(names.size(), 1);
    } else {
        // Rows marked 0600 must be 0600; the rest keep the mode they had before the pass.
        QCOMPARE(modeOf(path), atStart == "0600" ? mode_t(0600) : modeBefore);
    }
    if (kind == "linked") {
        QCOMPARE(readBytes(path), line);
        // elsewhere keeps 0644 because path now holds a copy, no longer sharing its inode.
        QCOMPARE(modeOf(elsewhere), mode_t(0644));
    }
}

void tst_PerUserFiles::lookupsReadTheFileOnce()
{
    QVERIFY(QDir().mkpath(dir()));
    const QString path = dir() + QStringLiteral("Office.cfg");
    QByteArray content;
    // About a million bytes of Note lines precede the keys looked up, so one read per lookup would
    // show in the open count.
    while (content.size() < 1000000)
        content += "Note" + QByteArray::number(content.size()) + "=some saved text\n";
    writeBytes(path, content + "PageSize=A5;A4\nFoo=1\nFoo=2\n");
    AppState::settingsFile = path;

    OpenCounter counter(path);
    QVERIFY(counter.isWatching());
    for (int i = 0; i < 500; ++i) {
        QCOMPARE(readCfgValue(QStringLiteral("PageSize")), QStringLiteral("A5"));
        QCOMPARE(readCfgValues(QStringLiteral("Foo")), QStringList({"1", "2"}));
        QVERIFY(readCfgValue(QStringLiteral("Missing")).isNull());
    }
    // 1500 lookups, a single open.
    QCOMPARE(counter.opens(), 1);

    // The model's defaults are applied at each lookup, not when read.
    useDefaults({{QStringLiteral("PageSize"), QStringLiteral("Letter")}});
    // The cached line A5;A4 now has a stale default, so Letter comes back without reopening the
    // file.
    QCOMPARE(readCfgValue(QStringLiteral("PageSize")), QStringLiteral("Letter"));

    // A changed file is read again, whoever changed it.
    OptionHash options;
    options.insert(QStringLiteral("PageSize"), QStringLiteral("A3"));
    QVERIFY(writeCfgFile(path, options, true));
    // The saved file holds PageSize=A3;Letter, whose default matches, so A3 is read.
    QCOMPARE(readCfgValue(QStringLiteral("PageSize")), QStringLiteral("A3"));
    writeBytes(path, "PageSize=B5;Letter\n");
    // A change made without the writers is noticed as well.
    QCOMPARE(readCfgValue(QStringLiteral("PageSize")), QStringLiteral("B5"));
    QVERIFY(QFile::remove(path));
    // Once the file is removed, lookups return null rather than the cached content.
    QVERIFY(readCfgValue(QStringLiteral("PageSize")).isNull());
}

void tst_PerUserFiles::untrustedFolderIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("own folder") << "own" << true;
    // Group write on the folder is still trusted; write by others, or a link in place of the
    // folder, is not.
    QTest::newRow("group-writable") << "group" << true;
    QTest::newRow("writable by others") << "others" << false;
    QTest::newRow("link to a folder") << "link" << false;
}

void tst_PerUserFiles::untrustedFolderIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(bool, trusted);
    // The folder's files as another account might have planted them.
    const QString real = kind == "link" ? m_base->path() + QStringLiteral("/other/") : dir();
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QDir().mkpath(m_base->path() + QStringLiteral("/tolvane")));
    if (kind == "link")
        QVERIFY(QFile::link(m_base->path() + QStringLiteral("/other"),
                            m_base->path() + QStringLiteral("/tolvane/user")));
    // own 0755, group 0775, others 0777; the link row's real folder is 0755, so only the link
    // makes it untrusted.
    const mode_t mode = kind == "group" ? 0775 : kind == "others" ? 0777 : 0755;
    QCOMPARE(chmod(QFile::encodeName(real).constData(), mode), 0);
    const QByteArray planted = "PageSize=A5;A4\n";
    writeBytes(real + QStringLiteral("Office.cfg"), planted);

    AppState::settingsFile = dir() + QStringLiteral("Office.cfg");
    QCOMPARE(readCfgValue(QStringLiteral("PageSize")), trusted ? QStringLiteral("A5") : QString());
    OptionHash options;
    options.insert(QStringLiteral("PageSize"), QStringLiteral("Letter"));
    // Writes into an untrusted folder fail rather than add or replace files.
    QCOMPARE(writeCfgFile(dir() + QStringLiteral("Office.cfg"), options, true), trusted);
    QCOMPARE(writePerUserFile(dir() + QStringLiteral("Settings"), "Telemetry=True\n"), trusted);
    QCOMPARE(nonProfileSettingsNames(), trusted ? QStringList {"Office"} : QStringList());
    if (!trusted) {
        // The planted file and the folder's listing are exactly as they were.
        QCOMPARE(readBytes(real + QStringLiteral("Office.cfg")), planted);
        QCOMPARE(QDir(real).entryList(QDir::Files | QDir::Hidden), QStringList({"Office.cfg"}));
    }
}

void tst_PerUserFiles::filesAreTheUsersAlone_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("oldMode"); // of the file at the path before; 0: none
    // refresh appears only in the second loop, where a stale file is always at the path.
    for (const char *writer : {"cfg", "profile", "rename", "file"}) {
        QTest::addRow("%s, new file", writer) << writer << 0;
        QTest::addRow("%s, over a file writable by all", writer) << writer << 0666;
    }
    for (const char *writer : {"cfg", "profile", "refresh", "rename", "file"}) {
        QTest::addRow("%s, over a file readable by all", writer) << writer << 0644;
        QTest::addRow("%s, over a read-only file", writer) << writer << 0444;
    }
}

// Secrets live in these files: whatever the umask and whatever the mode of
// the file replaced, only the user can read or write the new one.
void tst_PerUserFiles::filesAreTheUsersAlone()
{
    QFETCH(QString, writer);
    QFETCH(int, oldMode);
    QVERIFY(makePerUserDirectory());
    const QString path = dir() + QStringLiteral("Office.cfg");
    // The saved Duplex default DuplexTumble differs from the model's None, so refresh has a line
    // to rewrite.
    const QByteArray stale = "[Profile]\nProfileDescription=a\nDuplex=DuplexTumble;DuplexTumble\n";
    if (oldMode != 0) {
        writeBytes(path, stale);
        QCOMPARE(chmod(QFile::encodeName(path).constData(), mode_t(oldMode)), 0);
    }
    if (writer == "rename")
        writeBytes(dir() + QStringLiteral("Old.cfg"), stale);

    // With umask 0, any group or other bits a writer leaves would show; the mask is restored
    // before any QVERIFY.
    const mode_t oldMask = umask(0);
    OptionHash options;
    options.insert(QStringLiteral("UserLoginPass"), QStringLiteral("0123456789abcdef"));
    bool written = false;
    if (writer == "cfg") {
        written = writeCfgFile(path, options, true);
    } else if (writer == "profile") {
        written = writeProfileFile(path, options, false, QStringLiteral("d"));
    } else if (writer == "refresh") {
        // Refresh counts as written only when the stale line became None;None.
        written = refreshProfileDefaults(path) && readBytes(path).contains("Duplex=None;None");
    } else if (writer == "rename") {
        // Renames Old onto Office with overwrite, replacing any Office.cfg already there.
        written = rewriteProfile(QStringLiteral("Old"), QStringLiteral("Office"),
                                 QStringLiteral("b"), true)
                  == ProfileRewrite::Done;
    } else {
        written = writePerUserFile(path, "Telemetry=True\n");
    }
    umask(oldMask);
    QVERIFY(written);

    struct stat info
    {};
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    // Every row must give 0600, whatever the old file's mode.
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
    // Only Office.cfg remains: Old.cfg is gone after the rename, and no temporary file stays.
    QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList({"Office.cfg"}));
}

VM_TEST_GUILESS_MAIN(tst_PerUserFiles)
#include "tst_peruserfiles.moc"
