// What makes the engine give a box of a page a layer of its own, which every later layout and paint walks.
#pragma once

#include "feed/ScriptCall.h"

#include <QString>

/// A script that lists every shown box inside the selector's elements, the elements included, that is positioned,
/// clips, or is transformed, translucent or filtered: its classes, then why. Boxes that match the exempt selector
/// are let be.
inline QString layeredBoxesScript(const QString& selector, const QString& exempt = "none")
{
    return QStringLiteral(R"((function (selector, exempt) {
        const found = [];
        const check = (element) => {
            if (element.getClientRects().length === 0 || element.matches(exempt))
                return;
            const style = getComputedStyle(element);
            const why = [];
            if (style.position !== 'static')
                why.push(style.position);
            // An inline box clips nothing, whatever it says.
            if (style.display !== 'inline' && (style.overflowX !== 'visible' || style.overflowY !== 'visible'))
                why.push('overflow');
            if (style.webkitTransform !== 'none')
                why.push('transform');
            if (parseFloat(style.opacity) < 1)
                why.push('opacity');
            if (style.webkitFilter && style.webkitFilter !== 'none')
                why.push('filter');
            if (why.length)
                found.push(element.className + ': ' + why.join(' '));
        };
        Array.prototype.forEach.call(document.querySelectorAll(selector), (root) => {
            check(root);
            Array.prototype.forEach.call(root.querySelectorAll('*'), check);
        });
        return found;
    })(%1, %2))")
        .arg(scriptArgument(selector), scriptArgument(exempt));
}
