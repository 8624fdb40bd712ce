// Measures reading, rendering and converting posts: the figures parse, render-moments, render-forum, growth,
// scale, stall and markup.
#include "FeedBenches.h"
#include "FeedFixture.h"
#include "Figures.h"

#include "support/Sandbox.h"
#include "support/TestServices.h"

#include <json/json.h>

#include <QApplication>

#include <functional>

namespace {

// Both sides repeat the read this often, so the number lengthens each timing and cancels out of
// the ratio.
constexpr int readsPerRun = 50;

} // namespace

// The reply must hold 20 posts, the default count of readPosts, which otherwise ends the program.
// Our time covers building the records as well as reading the JSON, so the ratio shows what the
// records cost on top.
double parseRatio(const QByteArray& reply)
{
    const auto ours = [&] {
        return bench::timeOf([&] {
            for (int read = 0; read < readsPerRun; ++read)
                readPosts(reply);
        });
    };
    const auto floor = [&] {
        return bench::timeOf([&] {
            const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
            for (int read = 0; read < readsPerRun; ++read) {
                Json::Value root;
                std::string errors;
                if (!reader->parse(reply.constData(), reply.constData() + reply.size(), &root, &errors))
                    bench::giveUp("JsonCpp did not read the reply");
            }
        });
    };
    return bench::medianRatio(ours, floor);
}

/// Without arguments it measures every figure; with names, only those, as for a profile.
int main(int argc, char** argv)
{
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    TestServices services;
    const QStringList wanted = QApplication::arguments().mid(1);
    // The measurement comes as a function, so a figure that was not asked for costs nothing. A
    // name must match exactly; one that matches no figure prints nothing.
    const auto figure = [&](const char* name, double target, const std::function<double()>& measure,
                            const char* unit = "") {
        if (wanted.isEmpty() || wanted.contains(name))
            bench::printFigure(name, measure(), target, unit);
    };
    figure("parse", 2, [&] { return parseRatio(fullPostsReply(services, false, 1)); });
    figure("render-moments", 1.5, [&] { return renderMomentsRatio(services); });
    figure("render-forum", 1.5, [&] { return renderForumRatio(services); });
    figure("growth", 1.2, [&] { return growthRatio(services); });
    // Ten times the posts take ten times as long if the cost is linear, so 11 allows a tenth more.
    figure("scale-moments", 11, [&] { return scaleMomentsRatio(services); });
    figure("scale-forum", 11, [&] { return scaleForumRatio(services); });
    figure(
        "stall-moments", 0.5, [&] { return stallMomentsSeconds(services); }, "s");
    figure(
        "stall-forum", 0.5, [&] { return stallForumSeconds(services); }, "s");
    figure("markup", 1.5, [&] { return markupRatio(); });
    return 0;
}
