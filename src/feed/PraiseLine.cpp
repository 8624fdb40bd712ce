/*
 * Builds the line from an icon, the linked names and, for a high count, a closing phrase. A single
 * TemplateValues serves all three parts, with the user's id and name replaced on each turn of the
 * loop.
 */
#include "feed/PraiseLine.h"

#include "common/Dpi.h"
#include "feed/People.h"
#include "feed/RenderContext.h"

#include <QObject>

namespace {

constexpr int mostNames = 20;

constexpr auto iconMarkup =
    "<span style='color:@UNITE_COLOR@;width: 20px;height: 30px;font-family:\"korvelimiconfont\";font-size:14px;"
    "line-height: 30px;text-align:center' class='uniteColor'>&#xe601; </span>";
constexpr auto nameMarkup =
    "<a id='@UID@' onfocus='this.blur()' name='nickname_@UID@' href='dynamic://firendlink//@UID@|@NICK@' "
    "class='uniteColor' style='color:@UNITENAME_COLOR@;font-size:14px;'>@NICK@</a>";
constexpr auto tailMarkup = "<span class='uniteColor' style='color:@UNITE_COLOR@;font-size:14px'>@TAIL@</span>";

// Asks for the contact card when the nick is missing, but does not wait for it: this line shows
// the best name known now, and the user id if there is none.
QString nameOf(const PraiseData& praise)
{
    if (isMissingNick(praise.getNick(), praise.getUid()))
        requestContactCard(praise.getUid());
    const QString name = displayName(praise.getNick(), praise.getUid());
    return name.isEmpty() ? praise.getUid() : name;
}

} // namespace

Html praiseNamesHtml(const QList<PraiseData>& praises, int praiseCount, const RenderContext& context)
{
    if (praises.isEmpty())
        return {};

    TemplateValues values;
    values.text("UNITE_COLOR", context.colors.accent)
        .text("UNITENAME_COLOR", context.colors.name)
        .text("TAIL", context.options.translatesPraiseTail ? QObject::tr("andSoOn") : QStringLiteral("等"));

    // Scaled before the names are filled in, so a nick such as "20px" is not changed.
    const QString nameLink = dpiScaleStyleSheet(nameMarkup);
    Html names;
    for (const PraiseData& praise : praises.mid(0, mostNames)) {
        // The page keeps each name on one line; the line may wrap after the comma.
        if (!names.isEmpty())
            names += Html::escaped(QStringLiteral("、")) + Html::trusted(QStringLiteral("<wbr>"));
        names += values.text("UID", praise.getUid()).text("NICK", nameOf(praise)).fillIn(nameLink);
    }
    // The total decides, not the length of the list: with a count of 25 and three praises given,
    // the phrase follows the third name.
    if (praiseCount > mostNames)
        names += values.fillIn(dpiScaleStyleSheet(tailMarkup));
    return values.fillIn(dpiScaleStyleSheet(iconMarkup)) + names;
}
