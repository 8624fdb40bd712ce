#include "controls/WindowNotifier.h"

#include "platform/Composition.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainterPath>

namespace {

constexpr int blurInset = 2;
constexpr int blurRadius = 2;

QRegion roundedPanelOf(const QWidget& widget)
{
    QPainterPath path;
    path.addRoundedRect(widget.rect().adjusted(blurInset, blurInset, -blurInset, -blurInset), blurRadius, blurRadius);
    return path.toFillPolygon().toPolygon();
}

} // namespace

WindowNotifier::WindowNotifier()
{
    winId();
}

WindowNotifier* WindowNotifier::instance()
{
    static auto* const notifier = new WindowNotifier;
    return notifier;
}

bool WindowNotifier::isCompositionEnabled()
{
    return platform::isCompositionEnabled();
}

QColor WindowNotifier::colorizationColor()
{
    return platform::colorizationColor().value_or(QGuiApplication::palette().window().color());
}

bool WindowNotifier::enableBlurBehind(QWidget* widget, bool enable)
{
    if (!platform::resolveDwmApi())
        return false;

    const bool done = platform::setBlurBehind(widget, enable, roundedPanelOf(*widget));
    widget->setAttribute(Qt::WA_TranslucentBackground, done);
    return done;
}

bool WindowNotifier::enableBlurBehindWindow(QWidget* widget, bool enable)
{
    if (!platform::resolveDwmApi())
        return false;

    widget->setAttribute(Qt::WA_TranslucentBackground, enable);
    widget->setAttribute(Qt::WA_NoSystemBackground, enable);
    return platform::setBlurBehind(widget, enable);
}

void WindowNotifier::enableBlurForWidget(QWidget* widget)
{
    instance()->addWidget(widget);
    if (isCompositionEnabled())
        enableBlurBehind(widget, true);
}

void WindowNotifier::disableBlurForWidget(QWidget* widget)
{
    if (!instance()->hasWidget(widget))
        return;
    instance()->removeWidget(widget);
    enableBlurBehind(widget, false);
}

void WindowNotifier::addWidget(QWidget* widget)
{
    if (!widget || hasWidget(widget))
        return;
    m_widgets.append(widget);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &WindowNotifier::slot_removeWidget, Qt::UniqueConnection);
}

void WindowNotifier::removeWidget(QWidget* widget)
{
    m_widgets.removeAll(widget);
}

bool WindowNotifier::hasWidget(QWidget* widget) const
{
    return m_widgets.contains(widget);
}

bool WindowNotifier::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Resize && hasWidget(widget) && isCompositionEnabled()) {
        enableBlurBehind(widget, true);
        widget->repaint();
    }
    return QWidget::eventFilter(watched, event);
}

bool WindowNotifier::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (platform::isCompositionChange(eventType, message)) {
        const bool composited = isCompositionEnabled();
        // A copy, since painting runs code that may change the list.
        for (QWidget* widget : QList(m_widgets)) {
            if (composited)
                enableBlurBehind(widget, true);
            widget->repaint();
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}

// QWidget emits destroyed() from its own destructor, where the object still is a widget.
void WindowNotifier::slot_removeWidget(QObject* widget)
{
    removeWidget(static_cast<QWidget*>(widget));
}

#include "moc_WindowNotifier.cpp"
