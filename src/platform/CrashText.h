// Tells where a crash happened.
#pragma once

#include <QString>

#include <ucontext.h>

/// The instruction and frame pointers of the processor context that a signal handler is given.
QString crashAddressText(const ucontext_t* context);
