#include "platform/CrashText.h"

QString crashAddressText(const ucontext_t* context)
{
    const mcontext_t& processor = context->uc_mcontext;
#if defined(Q_PROCESSOR_X86_64)
    const quint64 instruction = processor.gregs[REG_RIP];
    const quint64 frame = processor.gregs[REG_RBP];
#elif defined(Q_PROCESSOR_ARM_64)
    constexpr int frameRegister = 29;
    const quint64 instruction = processor.pc;
    const quint64 frame = processor.regs[frameRegister];
#else
#error "The registers of this processor are not known"
#endif
    return QString("程序崩溃，AddrPC_Offset=%1AddrFrame.Offset=%2").arg(instruction).arg(frame);
}
