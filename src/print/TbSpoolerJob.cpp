/*
 * Asks CUPS over IPP what became of a print job and turns the answer into a state and a sentence
 * for the user. newestJob has to run before the page is handed over; its number goes to find,
 * which picks the job by title and reads its details through status. status can be asked again
 * with the id to follow the job. isSettled and problem judge a Status alone, without another
 * request.
 */
#include "TbSpoolerJob.h"

#include <QByteArray>
#include <QStringList>

#include <cups/cups.h>

#include <algorithm>

namespace {

// Job reasons that say nothing the user needs to hear.
bool isPlainReason(const QString &reason)
{
    // These are filtered out so that a reason left empty means there is nothing to add to the
    // message.
    return reason == QLatin1String("none") || reason == QLatin1String("job-printing") ||
           reason == QLatin1String("job-completed-successfully") ||
           reason == QLatin1String("job-incoming") || reason == QLatin1String("job-queued") ||
           reason == QLatin1String("processing-to-stop-point");
}

QString textOf(ipp_t *response, const char *name)
{
    // IPP_TAG_ZERO matches a value of any type, as both text messages and keyword lists are read
    // here. A missing attribute gives an empty string; "none" with "media-empty" gives
    // "media-empty".
    ipp_attribute_t *attr = ippFindAttribute(response, name, IPP_TAG_ZERO);
    QStringList values;
    for (int i = 0; attr && i < ippGetCount(attr); ++i) {
        const QString value = QString::fromUtf8(ippGetString(attr, i, nullptr));
        if (!value.isEmpty() && !isPlainReason(value))
            values << value;
    }
    return values.join(QStringLiteral(", "));
}

int intOf(ipp_t *response, const char *name)
{
    // 0 is not a valid job or printer state, so it stands for a missing attribute.
    ipp_attribute_t *attr = ippFindAttribute(response, name, IPP_TAG_ENUM);
    return attr ? ippGetInteger(attr, 0) : 0;
}

// Asks the print system for attributes of the object at `uri` (a job or a printer).
ipp_t *ask(ipp_op_t operation, const char *uriName, const QByteArray &uri,
           const QList<const char *> &names)
{
    ipp_t *request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(names.size()), nullptr, names.constData());
    // cupsDoRequest frees the request itself; the response belongs to the caller, who must delete
    // it.
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // IPP success codes end here. A refusal is returned as null, the same as no answer, so callers
    // have one case to test.
    if (response && ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

TbSpoolerJob::State stateOf(int ippState)
{
    switch (ippState) {
    case IPP_JSTATE_PENDING:
        return TbSpoolerJob::Waiting;
    case IPP_JSTATE_HELD:
        return TbSpoolerJob::Held;
    case IPP_JSTATE_PROCESSING:
        return TbSpoolerJob::Printing;
    case IPP_JSTATE_COMPLETED:
        return TbSpoolerJob::Done;
    // Stopped, cancelled and aborted jobs land here, and so does any value not listed above.
    default:
        return TbSpoolerJob::Stopped;
    }
}

} // namespace

int TbSpoolerJob::newestJob(const QString &printer)
{
    cups_job_t *jobs = nullptr;
    // On failure the count is -1, so the loop is skipped and the result stays 0.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

TbSpoolerJob::Status TbSpoolerJob::find(const QString &printer, const QString &title, int after)
{
    cups_job_t *jobs = nullptr;
    // The 1 limits the list to the current user's jobs, as in newestJob; finished jobs are
    // included, so one that printed at once is still found.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        // The lowest matching number wins: with after 41 and jobs 40, 43 and 45 of the same title,
        // 43 is taken, the first one handed over since.
        if (jobs[i].id > after && QString::fromUtf8(jobs[i].title) == title &&
            (found == 0 || jobs[i].id < found))
            found = jobs[i].id;
    }
    cupsFreeJobs(count, jobs);
    // A default Status has the state NotTaken.
    if (found == 0)
        return Status();
    return status(printer, found);
}

TbSpoolerJob::Status TbSpoolerJob::status(const QString &printer, int id)
{
    Status s;
    s.id = id;
    // The id names a job already taken, so when CUPS gives no answer it counts as waiting rather
    // than NotTaken.
    s.state = Waiting;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", id);
    if (ipp_t *job = ask(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", QByteArray(uri),
                         {"job-state", "job-state-reasons", "job-printer-state-message"})) {
        s.state = stateOf(intOf(job, "job-state"));
        s.reason = textOf(job, "job-printer-state-message");
        // The printer's message is preferred; the bare reason keywords only fill in when it is
        // empty.
        if (s.reason.isEmpty())
            s.reason = textOf(job, "job-state-reasons");
        ippDelete(job);
    }
    // The path is percent-encoded as it is assembled, so a space in the printer name is fine.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                     "/printers/%s", printer.toUtf8().constData());
    if (ipp_t *queue = ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", QByteArray(uri),
                           {"printer-state", "printer-state-message"})) {
        // A stopped printer matters only to a job that still needs it; one that is done, held or
        // stopped keeps its own state.
        s.printerStopped = intOf(queue, "printer-state") == IPP_PSTATE_STOPPED &&
                           (s.state == Waiting || s.state == Printing);
        if (s.printerStopped && s.reason.isEmpty())
            s.reason = textOf(queue, "printer-state-message");
        ippDelete(queue);
    }
    return s;
}

bool TbSpoolerJob::isSettled(const Status &status)
{
    // A waiting job on a stopped printer counts as settled too, since it would not move until
    // someone starts the printer.
    return status.state != Waiting && status.state != Printing ? true : status.printerStopped;
}

QString TbSpoolerJob::problem(const Status &status, const QString &printer, const QString &title)
{
    QString problem;
    if (status.state == NotTaken)
        problem = tr("The print system did not take the job \"%1\" for the printer %2.");
    else if (status.state == Held)
        problem = tr("The print system holds the job \"%1\" for the printer %2.");
    else if (status.state == Stopped)
        problem = tr("The job \"%1\" for the printer %2 was stopped and will not print.");
    else if (status.printerStopped)
        problem = tr("The printer %2 is stopped: the job \"%1\" waits in its queue until the "
                     "printer is started again.");
    // Still empty for a finished job, and for one waiting or printing on a running printer.
    if (problem.isEmpty())
        return problem;
    // Both values are filled in by one call, so a "%2" inside the title is not replaced by the
    // printer name.
    problem = problem.arg(title, printer);
    if (!status.reason.isEmpty())
        problem += QLatin1Char(' ') + tr("The print system says: %1").arg(status.reason);
    return problem;
}
