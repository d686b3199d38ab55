// Saving as an unlucky user saves, through the program's own windows: the
// file dialog, auto-save onto a disk that takes nothing, a file name template
// that cannot be used, and the Data tab's three files.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <vector>

#include "ItemTree.h"
#include "SmallDisk.h"
#include "UserRig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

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
    backend->plug();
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
    backend->plug();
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
