// Scales the interface, which is designed in pixels for 96 DPI, by one factor for the whole process.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

int screenLogicalDpi();

/// The factor for a screen: one of 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 3.5 and 4.0.
double dpiScaleFactorFor(int dpi);

/// Takes the factor from the screen. The first scaling call does so; later changes of the screen are not followed.
void dpiScaleFactor();
double currentDpiScaleFactor();

/// False as long as the factor has not been taken.
bool isDpiScaled();

double dpiScaleF(double value);

// These truncate toward zero.
int dpiScale(int value);
int dpiUnscale(int value);
QSize dpiScaleSize(int width, int height);
QMargins dpiScaleMargins(const QMargins& margins);

// These round to the nearest pixel, and leave a side that means "unlimited" alone.
QSize dpiScaleSizeKeepMax(int width, int height);
QRect dpiScaleRect(const QRect& rect);

/// Scales the px lengths of a sheet. If it has any, its pt lengths are scaled too and become px.
QString dpiScaleStyleSheet(const QString& sheet);

/// Scales the size limits, sheet, layout margins and spacing of a widget and of its named descendants.
void dpiScaleWidget(QWidget* widget);
