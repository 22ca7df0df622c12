// Stands in for the DNS-SD client library (Avahi) inside the IPP Everywhere printer that the
// print tests start: the printer sets up DNS-SD even when told not to advertise itself, and
// a test machine has no DNS-SD daemon. Loaded into that process alone (LD_PRELOAD), it
// answers every call with success and advertises nothing.

extern "C" {

namespace {
int token;
}

void *avahi_threaded_poll_new(void)
{
    return &token;
}
const void *avahi_threaded_poll_get(void *)
{
    return &token;
}
int avahi_threaded_poll_start(void *)
{
    return 0;
}
void avahi_threaded_poll_lock(void *) {}
void avahi_threaded_poll_unlock(void *) {}
void *avahi_client_new(const void *, int, void *, void *, int *error)
{
    if (error)
        *error = 0;
    return &token;
}
int avahi_client_errno(void *)
{
    return 0;
}
const char *avahi_client_get_host_name_fqdn(void *)
{
    return "localhost";
}
void *avahi_entry_group_new(void *, void *, void *)
{
    return &token;
}
int avahi_entry_group_free(void *)
{
    return 0;
}
int avahi_entry_group_commit(void *)
{
    return 0;
}
int avahi_entry_group_add_service_strlst(void *, int, int, int, const char *, const char *,
                                         const char *, const char *, unsigned short, void *)
{
    return 0;
}
int avahi_entry_group_add_service_subtype(void *, int, int, int, const char *, const char *,
                                          const char *, const char *)
{
    return 0;
}
}
