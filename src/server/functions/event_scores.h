#pragma once

namespace velmora::server {

class DatabaseService;
class TreeStore;
struct ServerContent;

// Takes the activity that players report in a live event, and keeps the event's board from it.
void AcceptEventActivities(DatabaseService& database, TreeStore& tree, const ServerContent& content);

}  // namespace velmora::server
