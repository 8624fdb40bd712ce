// Measures reading, rendering and converting posts: the figures parse, render-moments, render-forum, growth and
// markup.
#include "FeedBenches.h"
#include "FeedFixture.h"
#include "Figures.h"

#include "support/Sandbox.h"
#include "support/TestServices.h"

#include <json/json.h>

#include <QApplication>

namespace {

constexpr int readsPerRun = 50;

} // namespace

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

int main(int argc, char** argv)
{
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    TestServices services;

    bench::printFigure("parse", parseRatio(fullPostsReply(services, false, 1)), 2);
    bench::printFigure("render-moments", renderMomentsRatio(services), 1.5);
    bench::printFigure("render-forum", renderForumRatio(services), 1.5);
    bench::printFigure("growth", growthRatio(services), 1.2);
    bench::printFigure("markup", markupRatio(), 1.5);
    return 0;
}
