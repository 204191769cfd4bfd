/*
 * A requested cancel stops the job only once the user confirms it; declining clears the request.
 */
#include "filebrowser/transfer_sink.h"

namespace tt {

bool stopRequested(TransferSink& sink)
{
    if (!sink.cancelRequested())
        return false;
    if (sink.question(messageText(Msg::CancelQuestion)))
        return true;
    sink.resetCancel();
    return false;
}

} // namespace tt
