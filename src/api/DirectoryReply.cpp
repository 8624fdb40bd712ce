#include "api/DirectoryReply.h"

#include "http/FormReply.h"

ServiceReply openNotingRefusal(FormReply& formReply, ServiceReply::MissingCode missingCode)
{
    ServiceReply reply(formReply, missingCode);
    if (reply.code() && !reply.succeeded())
        formReply.noteRefusal(*reply.code());
    return reply;
}
