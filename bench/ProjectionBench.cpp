// The slide during a meeting at 1920 x 1080: a 200-line song composed, laid out and painted as
// the projection window does it, a stanza jump, a text size step and a one-row scroll, each
// followed by the repaint the audience waits for.

#include "BenchCase.h"
#include "BenchSong.h"
#include "projection/SlideLoader.h"
#include "projection/SlideView.h"
#include "session/Session.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kSong = 2;
const QSize kScreen(1920, 1080);

struct Stage
{
    SlideView view;
    QImage screen { kScreen, QImage::Format_ARGB32_Premultiplied };
    QString picture;
};

Stage &TheStage()
{
    static Stage stage;
    return stage;
}

// 40 stanzas of four lines, blank lines between them: 199 lines, plus a copyright line.
void Write200LineSong(Session &s)
{
    BenchSong::WriteStanzas(s, kSong, 40,
        QStringLiteral("Strophe %1, ligne %2 : louange au Dieu de toute grâce, "
                       "qui nous garde à jamais"),
        QStringLiteral("©Texte libre de droits"));
}

// A full-screen photograph stand-in, stretched over the slide as a projector would show it.
void WritePicture(Session &s)
{
    Stage &stage = TheStage();
    stage.picture = s.folders.RootFile(QStringLiteral("fond-bench.jpg"));
    QImage image(kScreen, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, kScreen.width(), kScreen.height());
    gradient.setColorAt(0, QColor(250, 240, 210));
    gradient.setColorAt(1, QColor(200, 220, 240));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    image.save(stage.picture, "JPG", 90);
    s.settings.BackgroundImage = stage.picture;
    s.settings.OptionString.SetMosaic(false); // stretched
}

void Paint()
{
    Stage &stage = TheStage();
    QPainter painter(&stage.screen);
    stage.view.Paint(painter, stage.screen.rect(), kScreen);
}

// What drawing a song does: settings, record, lyrics and copyright gathered, rows composed,
// the picture tried, the rows laid out and the screen painted.
int DrawSong(Session &s)
{
    Stage &stage = TheStage();
    std::optional<SlideInput> input
        = SlideLoader::Gather(s.database, s.settings, s.listSettings.ContractNumber, kSong);
    Slide slide;
    SlideComposer::Compose(*input, slide);
    stage.view.background().SetTiled(input->settings.mosaic);
    stage.view.background().Load(input->settings.picturePath);
    stage.view.SetWidth(kScreen.width());
    stage.view.SetSlide(std::move(slide));
    Paint();
    return stage.view.slide().RowCount();
}

void Prepare(Session &s)
{
    if (TheStage().picture.isEmpty()) {
        Write200LineSong(s);
        WritePicture(s);
    }
    DrawSong(s);
}

const BenchCase kCompose(
    QStringLiteral("slide: compose a 200-line song (rows as data)"), 400, Prepare,
    [](Session &s) {
        Slide slide;
        return SlideLoader::Load(
                   s.database, s.settings, s.listSettings.ContractNumber, kSong, slide)
            ? slide.RowCount()
            : 0;
    },
    21);

const BenchCase kWholeSlide(QStringLiteral("slide: draw a 200-line song, 1920x1080 (goal < 16 ms)"),
    401, Prepare, DrawSong, 21);

const BenchCase kLayoutAll(
    QStringLiteral("slide: lay out every row (only the visible ones are needed)"), 402, Prepare,
    [](Session &) {
        TheStage().view.LayoutAll();
        return TheStage().view.slide().RowCount();
    },
    21);

const BenchCase kJump(
    QStringLiteral("slide: next stanza and repaint (goal < 5 ms)"), 403, Prepare,
    [](Session &) {
        TheStage().view.slide().SetTopRow(60);
        TheStage().view.slide().NextStanza();
        Paint();
        return 1;
    },
    21);

const BenchCase kEnlarge(
    QStringLiteral("slide: enlarge text and repaint (goal < 5 ms)"), 404, Prepare,
    [](Session &) {
        TheStage().view.slide().Enlarge();
        TheStage().view.RowsResized();
        Paint();
        return TheStage().view.slide().RowCount();
    },
    21);

const BenchCase kScroll(
    QStringLiteral("slide: scroll one row and repaint"), 405, Prepare,
    [](Session &) {
        TheStage().view.slide().ScrollDown();
        Paint();
        return 1;
    },
    21);

// The look before any picture is chosen: the built-in tile repeated over the screen.
const BenchCase kTiled(
    QStringLiteral("slide: draw it over the built-in tile, tiled"), 406, Prepare,
    [](Session &s) {
        static SlideView tiled;
        Slide slide;
        SlideLoader::Load(s.database, s.settings, s.listSettings.ContractNumber, kSong, slide);
        tiled.SetWidth(kScreen.width());
        tiled.SetSlide(std::move(slide));
        QPainter painter(&TheStage().screen);
        tiled.Paint(painter, TheStage().screen.rect(), kScreen);
        return tiled.slide().RowCount();
    },
    21);

} // namespace
