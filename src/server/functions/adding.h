#pragma once

// What the headers that add a part of the server's functions name: the registry that takes them, the content and the
// dice that they read, and the tree and the database that they keep. Declarations alone, so that those headers include
// nothing else of the server.

namespace velmora::server {

class BattleDice;
class DatabaseService;
class FunctionRegistry;
class TreeStore;
struct ServerContent;

}  // namespace velmora::server
