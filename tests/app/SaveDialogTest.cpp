// Saving as an unlucky user saves, through the program's own windows: the
// file dialog, auto-save onto a disk that takes nothing, a file name template
// that cannot be used, and the Data tab's three files.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ItemTree.h"
#include "PnpWindow.h"
#include "SmallDisk.h"
#include "UserRig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;
// ms: a key not taken by then is sent again; a name the chooser took is
// checked (and asked about) by then on a loaded machine.
constexpr int kKeyTaken = 5000;
constexpr int kNameChecked = 20000;

double share(const QImage& image, const std::function<bool(QRgb)>& pred)
{
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pred(image.pixel(x, y)) ? 1 : 0;
    return image.isNull() ? 0.0 : double(n) / (double(image.width()) * image.height());
}

bool isBlack(QRgb p)
{
    return qGray(p) < 16;
}

bool isLight(QRgb p)
{
    return qGray(p) > 200;
}

// A dialog drawn as the user should see it: light, as its palette is, not a
// black box.
bool drawn(const QImage& dialog)
{
    return share(dialog, isBlack) < 0.2 && share(dialog, isLight) > 0.5;
}

class SaveDialog : public UserRig {
protected:
    void SetUp() override
    {
        UserRig::SetUp();
        // As main() has it: every window, the dialog's too, on OpenGL 3.3 core.
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setDepthBufferSize(24);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
    }

    // The visible top-level windows besides the program's own.
    QList<QQuickWindow*> otherWindows() const
    {
        QList<QQuickWindow*> found;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w != window && w->isVisible() && qobject_cast<QQuickWindow*>(w))
                found.append(qobject_cast<QQuickWindow*>(w));
        return found;
    }

    // Opens a LazyFileDialog in folder; gives the window of its dialog.
    QQuickWindow* openDialog(QObject* lazy, const QString& folder)
    {
        lazy->setProperty("folder", QUrl::fromLocalFile(folder));
        QMetaObject::invokeMethod(lazy, "open");
        if (!QTest::qWaitFor([&] { return !otherWindows().isEmpty(); }, kBound))
            return nullptr;
        QQuickWindow* dialog = otherWindows().first();
        return QTest::qWaitForWindowExposed(dialog, kBound) ? dialog : nullptr;
    }

    // The texts of a window that show cut short, with the number of rows
    // its file table lists.
    QStringList cutTexts(QQuickWindow* w, int* rows) const
    {
        std::vector<QQuickItem*> items;
        descendants(w->contentItem(), items);
        QStringList cut;
        *rows = 0;
        for (QQuickItem* it : items) {
            if (it->property("rowCount").isValid() && it->property("columnCount").isValid())
                *rows = it->property("rowCount").toInt();
            if (it->inherits("QQuickText") && it->isVisible() && it->property("truncated").toBool())
                cut << it->property("text").toString();
        }
        return cut;
    }

    QObject* messageDialog() const { return byId("messageDialog"); }
};

} // namespace

/* The save dialog opens at a size a user can work in, its names and columns
 * whole, and drawn: a black dialog (as this program once drew it) fails. */
TEST_F(SaveDialog, OpensDrawnAtAUsableSizeWithItsNamesWhole)
{
    ASSERT_FALSE(drawn(QImage(100, 100, QImage::Format_RGB32)));  // all black: caught
    QTemporaryDir folder;
    // Listed under the dialog's first filter, NumPy files.
    for (const char* name : {"run_2026-06-21_14.05.33_lock-in_reference_arm.npy",
                             "14.06.21_14.05.33.123_osc_sweep.npy", "alignment of the second arm.npy"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    backend->plug();
    start({"--tab", "1"});
    QObject* lazy = eval(tab("dataTab"), "fileDialog").value<QObject*>();
    ASSERT_TRUE(lazy);
    QQuickWindow* dialog = openDialog(lazy, folder.path());
    ASSERT_TRUE(dialog);
    int rows = 0;
    QStringList cut;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            cut = cutTexts(dialog, &rows);
            return rows == 3 && cut.isEmpty();
        },
        kBound))
        << rows << " rows; cut: " << cut.join(" | ").toStdString();
    EXPECT_GE(dialog->width(), 1000);
    EXPECT_GE(dialog->height(), 650);

    QImage shot;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return drawn(shot.copy(dialog->geometry()));
        },
        kBound))
        << "black " << share(shot.copy(dialog->geometry()), isBlack) << ", light "
        << share(shot.copy(dialog->geometry()), isLight);
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/save_dialog.png"));
}

/* The dialog is a window of its own: closing the main window while it is
 * open still ends the program. */
TEST_F(SaveDialog, ClosingTheMainWindowWithTheDialogOpenEndsTheProgram)
{
    backend->plug();
    start({"--tab", "2"});
    QObject* lazy = eval(tab("oscTab"), "saveDialog").value<QObject*>();
    ASSERT_TRUE(lazy);
    QTemporaryDir folder;
    ASSERT_TRUE(openDialog(lazy, folder.path()));
    window->close();
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    bound.start(kBound);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the program went on after its window closed";
}

/* Auto-save onto a disk that takes nothing fails once, says so once with the
 * file and the reason, and switches itself off; the stop and the switch work
 * again as soon as the one message is read. */
TEST_F(SaveDialog, AutoSaveFailingShowsOneMessageAndLeavesTheControlsUsable)
{
    SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    disk.fill("fill");
    backend->plug(playedDetector());
    start({"--tab", "2"});
    QObject* oscTab = tab("oscTab");
    QObject* osc = oscilloscope();
    type(item(oscTab, "autoSave.folderField"), disk.path());
    ASSERT_EQ(osc->property("saveEverySweepFolder").toString(), disk.path());
    QQuickItem* saveSwitch = item(oscTab, "autoSave.saveSwitch");
    click(saveSwitch);
    ASSERT_TRUE(osc->property("saveEverySweep").toBool());

    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    // The play button: Space would toggle the switch, which has the focus.
    QQuickItem* play = item(byId("sidebar"), "children[0].button");
    click(play);
    ASSERT_TRUE(QTest::qWaitFor([&] { return messageDialog()->property("visible").toBool(); }, kBound))
        << "running " << main()->property("running").toBool() << ", auto-save "
        << osc->property("saveEverySweep").toBool() << ", sweeps " << osc->property("nfilled").toInt();
    EXPECT_FALSE(osc->property("saveEverySweep").toBool());
    EXPECT_FALSE(saveSwitch->property("checked").toBool());
    // Sweeps go on completing: no second message comes.
    const int shownAt = frames;
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > shownAt + 60; }, kBound));
    const QString text = messageDialog()->property("text").toString();
    EXPECT_EQ(text.count(QStringLiteral("switched off")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(disk.filePath(QString()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("No space left on device"))) << text.toStdString();
    EXPECT_EQ(disk.entries(), QStringList({"fill"}));
    window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/auto_save_stopped.png"));

    QMetaObject::invokeMethod(messageDialog(), "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messageDialog()->property("visible").toBool(); }, kBound));
    const int readAt = frames;
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > readAt + 60; }, kBound));
    EXPECT_FALSE(messageDialog()->property("visible").toBool());
    click(play);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main()->property("running").toBool(); }, kBound));
    click(saveSwitch);
    EXPECT_TRUE(osc->property("saveEverySweep").toBool());
}

/* A template whose names would not name one file in the save location is
 * refused where it is typed: the field shows it red with the reason, and
 * the files keep the name of the last template taken (each keystroke that
 * gives a usable template is taken). */
TEST_F(SaveDialog, ARefusedTemplateShowsWhereItIsTyped)
{
    start({"--tab", "2"});
    QObject* bar = byId("sidebar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(bar->property("x").toReal() - (window->width() - 350)) < 1; },
                                kBound));
    QObject* oscTab = tab("oscTab");
    QObject* osc = oscilloscope();
    QQuickItem* field = item(oscTab, "autoSave.templateField");
    QQuickItem* refusal = item(oscTab, "autoSave.templateRefusal");
    const struct {
        QString typed;
        const char* why;  // null: taken
    } rows[] = {
        {QStringLiteral("yyyy/MM"), "/ or .."},
        {QStringLiteral("'../escape.npy'"), "/ or .."},
        {QString(), "empty"},
        {QStringLiteral("'") + QString(300, QLatin1Char('x')) + QStringLiteral(".npy'"), "255 bytes"},
        {QStringLiteral("'run_'hhmmss'.npy'"), nullptr},
    };
    for (const auto& row : rows) {
        click(field);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, kBound));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        for (const QChar c : row.typed)
            QTest::keyClick(window, c.toLatin1());
        EXPECT_EQ(field->property("text").toString(), row.typed);
        const QString shown = refusal->property("text").toString();
        if (row.why) {
            EXPECT_NE(osc->property("saveEverySweepTemplate").toString(), row.typed);
            EXPECT_FALSE(osc->property("saveEverySweepTemplate").toString().isEmpty());
            EXPECT_TRUE(refusal->isVisible()) << row.typed.toStdString();
            EXPECT_TRUE(shown.contains(QLatin1String(row.why))) << shown.toStdString();
            EXPECT_EQ(field->property("color").value<QColor>(), QColor(Qt::red)) << row.typed.toStdString();
            if (row.typed == QLatin1String("yyyy/MM"))
                window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/template_refused.png"));
        } else {
            EXPECT_EQ(osc->property("saveEverySweepTemplate").toString(), row.typed);
            EXPECT_FALSE(refusal->isVisible()) << shown.toStdString();
            EXPECT_NE(field->property("color").value<QColor>(), QColor(Qt::red));
        }
    }
    const QImage shot = window->grabWindow();
    shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/template_taken.png"));
}

/* The Data tab saves three files and tells their outcomes in one message:
 * each file saved or why not, the data file's own failure included. */
TEST_F(SaveDialog, TheDataTabsMessageListsEveryFilesOutcome)
{
    backend->plug(playedDetector());
    start({"--tab", "1"});
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main()->property("running").toBool(); }, kBound));
    QObject* lazy = eval(tab("dataTab"), "fileDialog").value<QObject*>();
    ASSERT_TRUE(lazy);

    /* Where the sync file goes stands a folder: that file fails, the other
     * two are saved. */
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run_sync.npy")));
    lazy->setProperty("fileUrl", QUrl::fromLocalFile(dir.filePath(QStringLiteral("run.npy"))));
    QMetaObject::invokeMethod(lazy, "accepted");
    ASSERT_TRUE(messageDialog()->property("visible").toBool());
    QString text = messageDialog()->property("text").toString();
    const QStringList lines = text.split(QStringLiteral("<br>"));
    ASSERT_EQ(lines.size(), 4) << text.toStdString();  // the heading and one line per file
    EXPECT_EQ(lines[1], dir.filePath(QStringLiteral("run.npy")) + QStringLiteral(": saved"));
    EXPECT_TRUE(lines[2].contains(dir.filePath(QStringLiteral("run_sync.npy")))) << text.toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("directory"))) << text.toStdString();
    EXPECT_EQ(lines[3], dir.filePath(QStringLiteral("run_trig.npy")) + QStringLiteral(": saved"));
    window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/data_tab_outcomes.png"));
    QMetaObject::invokeMethod(messageDialog(), "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messageDialog()->property("visible").toBool(); }, kBound));

    /* A disk that takes nothing: three failures with their reason, and no
     * file on it. */
    SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    disk.fill("fill");
    lazy->setProperty("fileUrl", QUrl::fromLocalFile(disk.filePath(QStringLiteral("run.npy"))));
    QMetaObject::invokeMethod(lazy, "accepted");
    ASSERT_TRUE(messageDialog()->property("visible").toBool());
    text = messageDialog()->property("text").toString();
    EXPECT_EQ(text.count(QStringLiteral("No space left on device")), 3) << text.toStdString();
    for (const char* name : {"run.npy", "run_sync.npy", "run_trig.npy"})
        EXPECT_TRUE(text.contains(disk.filePath(QLatin1String(name)))) << name << " in " << text.toStdString();
    EXPECT_EQ(disk.entries(), QStringList({"fill"}));
}

namespace {

// Puts the Data tab's save dialog's choice of name as its dialog hands it
// over, and gives the question it asks, when it asks one.
QObject* chooseInDataTab(QObject* lazy, const QString& folder, const QString& typed)
{
    QMetaObject::invokeMethod(lazy, "open");
    QObject* loader = lazy->findChild<QObject*>(QStringLiteral("fdLoader"));
    if (!loader || !QTest::qWaitFor([&] { return loader->property("item").value<QObject*>() != nullptr; }, kBound))
        return nullptr;
    QObject* dialog = loader->property("item").value<QObject*>();
    QMetaObject::invokeMethod(dialog, "close");
    QMetaObject::invokeMethod(lazy, "chosen", Q_ARG(QVariant, QVariant::fromValue(dialog)),
                              Q_ARG(QVariant, QUrl::fromLocalFile(QDir(folder).filePath(typed))),
                              Q_ARG(QVariant, QUrl::fromLocalFile(folder)));
    return lazy->findChild<QObject*>(QStringLiteral("replaceQuestion"));
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

/* A bare name saved from the Data tab gets the chosen type's suffix, and one
 * question names every file that the save would replace, the sync and
 * trigger files beside it included; only Replace saves them. Drawn at the
 * window a 1024x768 screen gives, in English and German. */
TEST_F(SaveDialog, TheDataTabAsksOnceForEveryFileItWouldReplace)
{
    backend->plug();
    start({"--tab", "1"});
    const QSize size = PnpWindow::initialGeometry(QSize(1024, 768)).size();
    window->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main()->width() == size.width(); }, kBound));
    QObject* lazy = eval(tab("dataTab"), "fileDialog").value<QObject*>();
    ASSERT_TRUE(lazy);
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        translator->setLanguage(QString::fromLatin1(language));
        QTemporaryDir dir;
        for (const char* name : {"run.npy", "run_sync.npy", "run_trig.npy"})
            ASSERT_TRUE(putFile(dir.filePath(QLatin1String(name)), "earlier measurement"));
        QObject* question = chooseInDataTab(lazy, dir.path(), QStringLiteral("run"));
        ASSERT_TRUE(question);
        ASSERT_TRUE(QTest::qWaitFor([&] { return question->property("opened").toBool(); }, kBound));
        const QString text = question->property("text").toString();
        for (const char* name : {"run.npy", "run_sync.npy", "run_trig.npy"})
            EXPECT_TRUE(text.contains(QLatin1String(name))) << name << " in " << text.toStdString();
        window->grabWindow();  // laid out as drawn
        window->grabWindow().save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/replace_question_1024x768_%1.png")
                                      .arg(QLatin1String(language)));
        // Cancel: nothing replaced.
        QMetaObject::invokeMethod(question, "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !question->property("visible").toBool(); }, kBound));
        for (const char* name : {"run.npy", "run_sync.npy", "run_trig.npy"})
            EXPECT_EQ(contents(dir.filePath(QLatin1String(name))), "earlier measurement") << name;
        // The file dialog came back for another name.
        QObject* dialog = lazy->findChild<QObject*>(QStringLiteral("fdLoader"))->property("item").value<QObject*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, kBound));
        QMetaObject::invokeMethod(dialog, "close");
    }
    translator->setLanguage(QStringLiteral("en"));
}

/* The files saved beside the chosen one have names anyone who shares the
 * folder can foresee: whatever stands there that is no plain file (a link
 * out of the folder, a link that leads nowhere, a pipe) is never written
 * through. The save says so, naming it, and saves the rest. */
TEST_F(SaveDialog, FilesBesideTheChosenOneAreNeverWrittenThroughALink)
{
    backend->plug();
    start({"--tab", "1"});
    QObject* lazy = eval(tab("dataTab"), "fileDialog").value<QObject*>();
    ASSERT_TRUE(lazy);
    QTemporaryDir outside;
    const QString precious = outside.filePath(QStringLiteral("precious.dat"));
    ASSERT_TRUE(putFile(precious, "precious"));
    const QString nowhere = outside.filePath(QStringLiteral("nowhere.dat"));
    struct Case {
        const char* what;
        std::function<bool(const QString&)> plant;
        const char* says;
    } cases[] = {
        {"a link out of the folder", [&](const QString& at) { return QFile::link(precious, at); }, "link"},
        {"a link that leads nowhere", [&](const QString& at) { return QFile::link(nowhere, at); }, "link"},
        {"a pipe no one reads", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString trig = dir.filePath(QStringLiteral("run_trig.npy"));
        ASSERT_TRUE(c.plant(trig));
        // Nothing is asked: no plain file would be replaced.
        QObject* question = chooseInDataTab(lazy, dir.path(), QStringLiteral("run.npy"));
        ASSERT_TRUE(messageDialog()->property("visible").toBool());
        EXPECT_FALSE(question && question->property("visible").toBool());
        const QString text = messageDialog()->property("text").toString();
        const QStringList lines = text.split(QStringLiteral("<br>"));
        ASSERT_EQ(lines.size(), 4) << text.toStdString();
        EXPECT_EQ(lines[1], dir.filePath(QStringLiteral("run.npy")) + QStringLiteral(": saved"));
        EXPECT_EQ(lines[2], dir.filePath(QStringLiteral("run_sync.npy")) + QStringLiteral(": saved"));
        EXPECT_TRUE(lines[3].contains(trig)) << text.toStdString();
        EXPECT_TRUE(lines[3].contains(QLatin1String(c.says))) << text.toStdString();
        QMetaObject::invokeMethod(messageDialog(), "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messageDialog()->property("visible").toBool(); }, kBound));
        // Nothing outside the folder changed; nothing new came into it.
        EXPECT_EQ(contents(precious), "precious");
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                  QStringList({"precious.dat"}));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                  QStringList({"run.npy", "run_sync.npy", "run_trig.npy"}));
    }
}

namespace {

// Runs xdotool on the test's display; false when it fails or outlasts bound.
bool xdotool(const QStringList& arguments, QString* out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForFinished(kBound) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return true;
}

}  // namespace

namespace {

// GTK's questions in this process, as GTK itself tells of them: Qt's gtk3
// platform theme has loaded the library to show its dialog. Reached by
// name, as this test is built without GTK's headers. A message dialog of
// GTK's is recorded in GTK's own signals, the moment it maps and the
// moment it is answered: no key already on its way can answer it unseen.
class GtkQuestions {
public:
    // One question: what it says, what the watched file held as it showed
    // and as it was answered, and GTK's response (kReplace for Replace).
    struct Asked {
        QString text;
        QByteArray heldWhenShown;
        QByteArray heldWhenAnswered;
        std::optional<int> answer;
        void* instance = nullptr;
    };
    static constexpr int kReplace = -3;  // GTK_RESPONSE_ACCEPT

    explicit GtkQuestions(std::function<QByteArray()> held) : m_held(std::move(held)) {}
    GtkQuestions(const GtkQuestions&) = delete;
    GtkQuestions& operator=(const GtkQuestions&) = delete;

    ~GtkQuestions()
    {
        if (m_mapHook)
            m_removeHook(m_mapSignal, m_mapHook);
        if (m_responseHook)
            m_removeHook(m_responseSignal, m_responseHook);
    }

    // Starts watching; false when GTK is not loaded or lacks what is needed.
    bool watch()
    {
        void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* gdk = dlopen("libgdk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* gobject = dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!gtk || !gdk || !gobject || !glib)
            return false;
        size_t (*widgetType)() = nullptr;
        size_t (*dialogType)() = nullptr;
        unsigned (*lookup)(const char*, size_t) = nullptr;
        void* (*classRef)(size_t) = nullptr;
        unsigned long (*addHook)(unsigned, unsigned, Hook, void*, void (*)(void*)) = nullptr;
        if (!(resolve(gtk, "gtk_widget_get_type", widgetType) && resolve(gtk, "gtk_dialog_get_type", dialogType) &&
              resolve(gtk, "gtk_message_dialog_get_type", m_messageDialogType) &&
              resolve(gtk, "gtk_window_list_toplevels", m_listToplevels) &&
              resolve(gtk, "gtk_widget_get_mapped", m_mapped) && resolve(gtk, "gtk_widget_get_window", m_gdkWindow) &&
              resolve(gdk, "gdk_x11_window_get_xid", m_xid) &&
              resolve(gobject, "g_type_check_instance_is_a", m_isA) && resolve(gobject, "g_object_get", m_objectGet) &&
              resolve(gobject, "g_value_get_object", m_valueObject) && resolve(gobject, "g_value_get_int", m_valueInt) &&
              resolve(gobject, "g_signal_lookup", lookup) && resolve(gobject, "g_type_class_ref", classRef) && resolve(gobject, "g_signal_add_emission_hook", addHook) &&
              resolve(gobject, "g_signal_remove_emission_hook", m_removeHook) &&
              resolve(glib, "g_list_free", m_listFree) && resolve(glib, "g_free", m_free)))
            return false;
        // A class's signals exist once the class does: before the first
        // dialog, the dialog's may not.
        classRef(widgetType());
        classRef(dialogType());
        m_mapSignal = lookup("map", widgetType());
        m_responseSignal = lookup("response", dialogType());
        if (!m_mapSignal || !m_responseSignal)
            return false;
        m_mapHook = addHook(m_mapSignal, 0, &GtkQuestions::mapped, this, nullptr);
        m_responseHook = addHook(m_responseSignal, 0, &GtkQuestions::answered, this, nullptr);
        return m_mapHook && m_responseHook;
    }

    const std::vector<Asked>& asked() const { return m_asked; }

    // The responses of GTK's other dialogs (the chooser's to a Return it
    // took), and the time since the last.
    int otherResponses() const { return m_otherResponses; }
    qint64 sinceOtherResponse() const { return m_otherResponse.isValid() ? m_otherResponse.elapsed() : -1; }

    // The X window of GTK's question while it is on the screen, or "".
    QString shownWindow() const
    {
        QString found;
        List* windows = m_listToplevels();
        for (List* w = windows; w; w = w->next) {
            if (m_isA(w->data, m_messageDialogType()) && m_mapped(w->data) && m_gdkWindow(w->data))
                found = QString::number(m_xid(m_gdkWindow(w->data)));
        }
        m_listFree(windows);
        return found;
    }

private:
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    struct Value {  // a GValue
        size_t type;
        quint64 data[2];
    };
    using Hook = int (*)(void*, unsigned, const Value*, void*);

    template <typename F>
    static bool resolve(void* library, const char* name, F& f)
    {
        f = reinterpret_cast<F>(dlsym(library, name));
        return f != nullptr;
    }

    bool isQuestion(void* instance) const { return instance && m_isA(instance, m_messageDialogType()); }

    static int mapped(void*, unsigned n, const Value* values, void* data)
    {
        auto* self = static_cast<GtkQuestions*>(data);
        void* instance = n > 0 ? self->m_valueObject(&values[0]) : nullptr;
        if (self->isQuestion(instance)) {
            char* text = nullptr;
            self->m_objectGet(instance, "text", &text, nullptr);
            self->m_asked.push_back({QString::fromUtf8(text), self->m_held(), {}, {}, instance});
            self->m_free(text);
            // Told at once: a test that hangs shows how far it came.
            std::fprintf(stderr, "GTK asks: %s\n", qPrintable(self->m_asked.back().text));
        }
        return 1;  // stays
    }

    static int answered(void*, unsigned n, const Value* values, void* data)
    {
        auto* self = static_cast<GtkQuestions*>(data);
        void* instance = n > 1 ? self->m_valueObject(&values[0]) : nullptr;
        const int answer = n > 1 ? self->m_valueInt(&values[1]) : 0;
        if (self->isQuestion(instance)) {
            // Questions can stand one over another: each answer is its own.
            for (auto it = self->m_asked.rbegin(); it != self->m_asked.rend(); ++it)
                if (it->instance == instance && !it->answer) {
                    it->heldWhenAnswered = self->m_held();
                    it->answer = answer;
                    break;
                }
            std::fprintf(stderr, "GTK's question answered %d\n", answer);
        } else if (instance) {
            ++self->m_otherResponses;
            self->m_otherResponse.start();
            std::fprintf(stderr, "GTK's dialog responds %d\n", answer);
        }
        return 1;
    }

    std::function<QByteArray()> m_held;
    std::vector<Asked> m_asked;
    int m_otherResponses = 0;
    QElapsedTimer m_otherResponse;
    unsigned m_mapSignal = 0;
    unsigned m_responseSignal = 0;
    unsigned long m_mapHook = 0;
    unsigned long m_responseHook = 0;
    size_t (*m_messageDialogType)() = nullptr;
    List* (*m_listToplevels)() = nullptr;
    int (*m_mapped)(void*) = nullptr;
    void* (*m_gdkWindow)(void*) = nullptr;
    unsigned long (*m_xid)(void*) = nullptr;
    int (*m_isA)(void*, size_t) = nullptr;
    void (*m_objectGet)(void*, const char*, ...) = nullptr;
    void* (*m_valueObject)(const Value*) = nullptr;
    int (*m_valueInt)(const Value*) = nullptr;
    void (*m_removeHook)(unsigned, unsigned long) = nullptr;
    void (*m_listFree)(List*) = nullptr;
    void (*m_free)(void*) = nullptr;
};

// A button of the program's own question, by what it reads.
QQuickItem* questionButton(QObject* question, const QString& text)
{
    QQuickItem* footer = question->property("footer").value<QQuickItem*>();
    std::vector<QQuickItem*> items;
    if (footer)
        descendants(footer, items);
    for (QQuickItem* it : items)
        if (it->isVisible() && it->inherits("QQuickAbstractButton") && it->property("text").toString() == text)
            return it;
    return nullptr;
}

// Who asks before a save replaces a file.
enum class Asker { Nobody, Gtk, Program };

// A name typed into the system's dialog: the file that stands in the folder
// before, the file saved, and who must ask before it is replaced.
struct Typed {
    const char* name;
    const char* planted;
    const char* typed;
    const char* saved;
    Asker asks;
};

class SystemSaveDialog : public SaveDialog, public ::testing::WithParamInterface<Typed> {};

}  // namespace

/* Where the desktop's Qt theme gives the system's own save dialog (here
 * GTK's), that dialog asks before it replaces the name it gives, and the
 * program does not ask again; the file keeps its bytes until GTK's question
 * is answered. A bare name it gives is saved with the chosen type's suffix,
 * and when that completed name is taken, the program asks, as no one else
 * has. Run with QT_QPA_PLATFORMTHEME=gtk3, each name in a process of its
 * own, typed through xdotool; GTK's question is seen through GTK itself. */
TEST_P(SystemSaveDialog, AsksAloneBeforeItReplaces)
{
    const Typed& c = GetParam();
    if (qgetenv("QT_QPA_PLATFORMTHEME") != "gtk3")
        GTEST_SKIP() << "runs with QT_QPA_PLATFORMTHEME=gtk3";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    start({"--tab", "1"});  // no detector: nothing plays, the save is offered
    QObject* lazy = eval(tab("dataTab"), "fileDialog").value<QObject*>();
    ASSERT_TRUE(lazy);
    QObject* saveSwitch = eval(tab("dataTab"), "saveTrigSyncSwitch").value<QObject*>();
    saveSwitch->setProperty("checked", false);
    QTemporaryDir dir;
    const QByteArray earlier("earlier measurement");
    ASSERT_TRUE(putFile(dir.filePath(QLatin1String(c.planted)), earlier));
    const QString saved = dir.filePath(QLatin1String(c.saved));
    lazy->setProperty("folder", QUrl::fromLocalFile(dir.path()));
    QSignalSpy accepted(lazy, SIGNAL(accepted()));

    // GTK's questions as they show and are answered, with what the file
    // held then.
    GtkQuestions gtk([&] { return contents(saved); });
    ASSERT_TRUE(gtk.watch()) << "GTK is not loaded, or lacks what the test needs";

    // Keys go one at a time, each from a process run to its end, when one
    // is wanted: GTK checks a name it was given in the background before it
    // asks, and a second Return while it checks would ask twice. GTK's
    // question (whose default answer is to replace) runs a loop of its own
    // inside this thread's, in which this timer still fires: the key goes
    // to the question's own window while it shows (with no window manager
    // to move it, the keyboard's focus would stay with the chooser beneath;
    // a key sent there goes to the question all the same). A Return the
    // chooser took shows as its response; one it did not take (it may first
    // take a name it offers to complete) is sent again. Past the bound,
    // Escape instead: the dialogs' own loops end, and the test fails rather
    // than waits for ever in them.
    bool shot = false;
    QElapsedTimer shown;
    QString questionKeyed;
    QElapsedTimer questionKey;
    QElapsedTimer chooserKey;
    int responsesBeforeKey = 0;
    auto sendKey = [](const QString& window, const QString& key) {
        std::fprintf(stderr, "key %s to window %s\n", qPrintable(key), qPrintable(window));
        xdotool({"windowfocus", window, "key", key});
    };
    QTimer keys;
    keys.setInterval(250);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        const QString key = shown.elapsed() < kBound ? QStringLiteral("Return") : QStringLiteral("Escape");
        const QString question = gtk.shownWindow();
        if (!question.isEmpty()) {
            if (!shot)
                shot = QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/gtk_replace_question_%1.png").arg(c.name));
            if (question == questionKeyed && questionKey.elapsed() < kKeyTaken)
                return;
            questionKeyed = question;
            questionKey.start();
            sendKey(question, key);
            return;
        }
        if (chooserKey.isValid()) {
            const bool taken = gtk.otherResponses() > responsesBeforeKey;
            if (taken ? gtk.sinceOtherResponse() < kNameChecked : chooserKey.elapsed() < kKeyTaken)
                return;
        }
        QString chooser;
        if (!xdotool({"search", "--onlyvisible", "--name", "^Choose save location$"}, &chooser))
            return;
        responsesBeforeKey = gtk.otherResponses();
        chooserKey.start();
        sendKey(chooser.split(QLatin1Char('\n')).first(), key);
    });
    QMetaObject::invokeMethod(lazy, "open");
    QString dialog;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return xdotool({"search", "--onlyvisible", "--name", "^Choose save location$"}, &dialog); }, kBound));
    dialog = dialog.split(QLatin1Char('\n')).first();
    // The name field has the focus; keys from the X server's test input come
    // in order after it (a window's own keys, XSendEvent, are not taken by
    // every toolkit).
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", dialog}));
    ASSERT_TRUE(xdotool({"type", "--delay", "30", QLatin1String(c.typed)}));
    QObject* question = lazy->findChild<QObject*>(QStringLiteral("replaceQuestion"));
    auto programAsks = [&] { return question && question->property("visible").toBool(); };
    auto outcome = [&] { return contents(saved).startsWith("\x93NUMPY") ? "replaced unasked" : "kept"; };
    shown.start();
    keys.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.count() == 1 || programAsks(); }, kBound));
    keys.stop();

    if (c.asks == Asker::Gtk) {
        ASSERT_FALSE(gtk.asked().empty()) << "GTK's question never showed; " << c.saved << " was " << outcome();
        bool replace = false;
        for (const GtkQuestions::Asked& asked : gtk.asked()) {
            EXPECT_TRUE(asked.text.contains(QLatin1String(c.saved))) << asked.text.toStdString();
            EXPECT_EQ(asked.heldWhenShown, earlier) << "replaced before GTK asked";
            EXPECT_TRUE(asked.answer) << "GTK's question was not answered";
            if (asked.answer) {
                EXPECT_EQ(asked.heldWhenAnswered, earlier) << "replaced before GTK's question was answered";
            }
            replace = replace || asked.answer == GtkQuestions::kReplace;
        }
        EXPECT_TRUE(replace) << "GTK's question was never answered Replace";
    } else {
        for (const GtkQuestions::Asked& asked : gtk.asked())
            ADD_FAILURE() << "GTK asked: " << asked.text.toStdString();
    }
    if (c.asks == Asker::Program) {
        ASSERT_TRUE(programAsks()) << "the program did not ask; " << c.saved << " was " << outcome();
        const QString text = question->property("text").toString();
        EXPECT_TRUE(text.contains(QLatin1String(c.saved))) << text.toStdString();
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_EQ(contents(saved), earlier) << "replaced before the program's question was answered";
        ASSERT_TRUE(QTest::qWaitFor([&] { return question->property("opened").toBool(); }, kBound));
        window->grabWindow().save(
            QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/program_question_after_gtk_%1.png").arg(c.name));
        click(questionButton(question, QStringLiteral("Replace")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.count() == 1; }, kBound));
    } else {
        EXPECT_FALSE(programAsks()) << "asked again";
    }
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(lazy->property("fileUrl").toUrl().toString().toStdString(),
              QUrl::fromLocalFile(saved).toString().toStdString());
    // Saved: an array file now.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents(saved).startsWith("\x93NUMPY"); }, kBound));
}

INSTANTIATE_TEST_SUITE_P(Names, SystemSaveDialog,
                         ::testing::Values(Typed{"taken", "taken.npy", "taken.npy", "taken.npy", Asker::Gtk},
                                           Typed{"bare", "taken.npy", "fresh", "fresh.npy", Asker::Nobody},
                                           Typed{"completed", "plain.npy", "plain", "plain.npy", Asker::Program}),
                         [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });
