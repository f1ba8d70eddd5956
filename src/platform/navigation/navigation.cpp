#include "platform/navigation/navigation.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/physics/physics.h"

namespace nl {

namespace {

// The mesh: cells a fifth of a unit wide, tiles of 48 cells so that a door cuts only the tiles
// around it. With fewer query nodes long paths across the house came back incomplete.
constexpr float kCell = 0.2f;
constexpr float kCellHeight = 0.05f;
constexpr int kTileCells = 48;
constexpr int kLayersPerTile = 8;
constexpr int kMaxObstacles = 256;
// Cuts set at once before the tile cache is brought up to date: each touches a few tiles, and the
// cache rebuilds at most 64 tiles an update.
constexpr int kCutsAtOnce = 8;
constexpr int kQueryNodes = 8192;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 16;
constexpr unsigned short kWalkableFlag = 1;
// Threads that build tiles at once; the house has a few dozen tiles.
constexpr unsigned kBuilders = 8;
// Meshes kept for the next build of the same house: the game's own, and the two the rig walks by.
constexpr std::size_t kKeptMeshes = 4;

// An agent this near its end has arrived.
constexpr float kArrived = 1e-3f;
// How far aside a step looks for the floor when the way runs along the mesh's edge.
constexpr float kSidestep = 0.1f;
// The share of a step that must bring the walker nearer his corner for the step to count as made.
constexpr float kHeadway = 0.25f;
// How quickly agents that overlap slide apart, per second.
constexpr float kSeparationRate = 4;
// A carving obstacle that moved less than this keeps its cut.
constexpr float kRecarveDistance = 0.05f;

vec3 v3(const float* f) {
    return {f[0], f[1], f[2]};
}
vec3 flat(vec3 v) {
    return {v.x, 0, v.z};
}

/// Triangles in world space, as Recast takes them.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;

    int vertex(vec3 p) {
        verts.insert(verts.end(), {p.x, p.y, p.z});
        return static_cast<int>(verts.size() / 3 - 1);
    }
    vec3 at(int i) const { return v3(&verts[static_cast<std::size_t>(i) * 3]); }
    /// A face of a closed solid, wound so that it faces away from `inside`.
    void face(int a, int b, int c, vec3 inside) {
        const vec3 pa = at(a), pb = at(b), pc = at(c);
        const vec3 n = glm::cross(pb - pa, pc - pa);
        if (glm::dot(n, (pa + pb + pc) / 3.0f - inside) < 0) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
    /// A prism: `ring` points around at `bottom`, the same at `top`, all in the object's space.
    void prism(const mat4& m, const std::vector<vec2>& ring, float bottom, float top, vec3 offset) {
        const int n = static_cast<int>(ring.size());
        const vec3 inside = vec3(m * vec4(offset + vec3(0, (bottom + top) / 2, 0), 1));
        const int first = static_cast<int>(verts.size() / 3);
        for (vec2 r : ring) vertex(vec3(m * vec4(offset + vec3(r.x, bottom, r.y), 1)));
        for (vec2 r : ring) vertex(vec3(m * vec4(offset + vec3(r.x, top, r.y), 1)));
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            face(first + i, first + j, first + n + j, inside);
            face(first + i, first + n + j, first + n + i, inside);
        }
        for (int i = 1; i + 1 < n; ++i) {
            face(first, first + i, first + i + 1, inside);
            face(first + n, first + n + i, first + n + i + 1, inside);
        }
    }
};

std::vector<vec2> circle(float radius) {
    std::vector<vec2> ring;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * glm::two_pi<float>() / 8;
        ring.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return ring;
}

void addCollider(Soup& soup, const Collider& c) {
    const mat4& m = c.object().transform().localToWorld();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        const vec3 h = box->size() * 0.5f;
        soup.prism(m, {{-h.x, -h.z}, {h.x, -h.z}, {h.x, h.z}, {-h.x, h.z}}, -h.y, h.y, c.center());
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        soup.prism(m, circle(sphere->radius()), -sphere->radius(), sphere->radius(), c.center());
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        const float half = std::max(capsule->height() / 2, capsule->radius());
        soup.prism(m, circle(capsule->radius()), -half, half, c.center());
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        const int first = static_cast<int>(soup.verts.size() / 3);
        for (vec3 v : mesh->vertices()) soup.vertex(vec3(m * vec4(v + c.center(), 1)));
        const auto& idx = mesh->indices();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            int a = first + static_cast<int>(idx[i]), b = first + static_cast<int>(idx[i + 1]),
                d = first + static_cast<int>(idx[i + 2]);
            // Stairs and ramps come wound either way; walking is on whichever side faces up.
            if (glm::cross(soup.at(b) - soup.at(a), soup.at(d) - soup.at(a)).y < 0) std::swap(b, d);
            soup.tris.insert(soup.tris.end(), {a, b, d});
        }
    }
}

/// Whether a collider belongs in the mesh: doors, agents and the player are absent from it.
bool partOfTheHouse(const Collider& c) {
    if (dynamic_cast<const CharacterController*>(&c)) return false;
    const Object& o = c.object();
    return !o.getInParents<NavObstacle>() && !o.getInParents<NavAgent>() &&
           !o.getInParents<CharacterController>() && !c.attachedRigidBody();
}

// Tiles are kept as built: they are small and the house has few.
struct PlainTiles : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

struct WalkableFlags : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            areas[i] = 0;
            flags[i] = kWalkableFlag;
        }
    }
};

}  // namespace

struct Navigation::Internal {
    PlainTiles tiles;
    WalkableFlags flags;
    dtTileCacheAlloc alloc;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtTileCache* cache = nullptr;
    dtQueryFilter filter;
    // Changes whenever the mesh does, so that agents plan again.
    std::uint64_t version = 1;
    bool cutsChanged = false;
    /// The cuts set by `setCuts`: each box as given, and its obstacle in the tile cache.
    struct Cut {
        vec3 lo, hi;
        dtObstacleRef ref;
    };
    std::vector<Cut> cuts;

    Internal() { filter.setIncludeFlags(kWalkableFlag); }
    ~Internal() { clear(); }
    void clear() {
        dtFreeTileCache(cache);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        cache = nullptr, query = nullptr, mesh = nullptr;
        cuts.clear();
        ++version;
    }

    bool nearest(vec3 p, vec3 halfExtents, dtPolyRef& ref, vec3& at) const {
        float found[3];
        ref = 0;
        if (dtStatusFailed(query->findNearestPoly(&p.x, &halfExtents.x, &filter, &ref, found)) || !ref)
            return false;
        at = v3(found);
        return true;
    }
    /// The mesh nearest a point anywhere, looking wider until something turns up.
    bool nearestAnywhere(vec3 p, dtPolyRef& ref, vec3& at) const {
        for (vec3 reach : {vec3(1, 3, 1), vec3(4, 6, 4), vec3(16, 16, 16), vec3(64, 32, 64)})
            if (nearest(p, reach, ref, at)) return true;
        return false;
    }
    /// Corners from a point on the mesh to the reachable point nearest `to`.
    std::vector<vec3> route(dtPolyRef startRef, vec3 start, vec3 to, vec3& end) const {
        dtPolyRef endRef;
        if (!nearestAnywhere(to, endRef, end)) {
            end = start;
            return {start};
        }
        std::vector<dtPolyRef> polys(kMaxPathPolys);
        int count = 0;
        query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &count, kMaxPathPolys);
        if (count == 0) {
            end = start;
            return {start};
        }
        // Out of reach: the path ends on the reachable polygon nearest the goal.
        if (polys[static_cast<std::size_t>(count) - 1] != endRef) {
            float closest[3];
            query->closestPointOnPoly(polys[static_cast<std::size_t>(count) - 1], &end.x, closest, nullptr);
            end = v3(closest);
        }
        std::vector<float> corners(kMaxCorners * 3);
        int cornerCount = 0;
        query->findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr, nullptr,
                                &cornerCount, kMaxCorners);
        std::vector<vec3> out;
        for (int i = 0; i < cornerCount; ++i) out.push_back(v3(&corners[static_cast<std::size_t>(i) * 3]));
        if (out.empty()) out.push_back(start);
        return out;
    }
    /// Slides from one point of the mesh towards another; where it got, and on which polygon.
    vec3 slide(dtPolyRef& ref, vec3 from, vec3 to) const {
        float result[3];
        dtPolyRef visited[kMaxVisited];
        int count = 0;
        if (dtStatusFailed(
                query->moveAlongSurface(ref, &from.x, &to.x, &filter, result, visited, &count, kMaxVisited)))
            return from;
        if (count > 0) ref = visited[count - 1];
        vec3 at = v3(result);
        float h;
        if (dtStatusSucceed(query->getPolyHeight(ref, result, &h))) at.y = h;
        return at;
    }
};

// ---- the mesh --------------------------------------------------------------------------------------

namespace {

/// Everything a mesh is made from: the house's triangles and the agent it is for. Two plans that
/// compare equal make the same mesh.
struct Plan {
    Soup soup;
    std::vector<float> settings;
    float agentRadius, agentHeight, agentClimb, maxSlope;

    /// Equal plans hash alike: a zero is a zero whatever its sign, as they compare.
    std::uint64_t hash() const {
        std::uint64_t h = 14695981039346656037ull;
        auto word = [&h](std::uint32_t w) { h = (h ^ w) * 1099511628211ull; };
        auto floats = [&](const std::vector<float>& v) {
            for (float f : v) word(std::bit_cast<std::uint32_t>(f == 0 ? 0.0f : f));
        };
        floats(soup.verts), floats(settings);
        for (int i : soup.tris) word(static_cast<std::uint32_t>(i));
        return h;
    }
    bool sameAs(const Plan& o) const {
        return settings == o.settings && soup.verts == o.soup.verts && soup.tris == o.soup.tris;
    }
};

/// A tile as built: its layers as the tile cache keeps them, and the polygons of those layers that
/// have any, as the navigation mesh takes them.
struct BuiltTile {
    std::vector<std::vector<unsigned char>> layers, polygons;
};
using BuiltMesh = std::vector<BuiltTile>;

/// The grid over the house: Recast's settings for one tile, placed at the house's corner.
struct Grid {
    rcConfig cfg{};
    int tilesX = 0, tilesZ = 0;
    float tileWidth() const { return static_cast<float>(cfg.tileSize) * cfg.cs; }
    float border() const { return static_cast<float>(cfg.borderSize) * cfg.cs; }
};

Grid gridFor(const Plan& plan) {
    Grid g;
    rcConfig& cfg = g.cfg;
    cfg.cs = kCell;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = plan.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(plan.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(plan.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(plan.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = kTileCells;
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const Soup& soup = plan.soup;
    rcCalcBounds(soup.verts.data(), static_cast<int>(soup.verts.size() / 3), cfg.bmin, cfg.bmax);
    cfg.bmax[1] += plan.agentHeight;
    // Heights are kept in whole cells, rounded up. Floors lie a round distance above the lowest
    // point, so starting a hair above it rounds them onto themselves rather than a cell higher.
    cfg.bmin[1] += kCellHeight * 0.02f;
    int gridW = 0, gridH = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
    g.tilesX = (gridW + kTileCells - 1) / kTileCells;
    g.tilesZ = (gridH + kTileCells - 1) / kTileCells;
    return g;
}

/// The triangles that reach into each tile (its border included), so that a tile rasterises only
/// its own share of the house rather than passing over all of it.
struct TileShare {
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

std::vector<TileShare> shareOut(const Grid& g, const Soup& soup, const std::vector<unsigned char>& areas) {
    std::vector<TileShare> shares(static_cast<std::size_t>(g.tilesX * g.tilesZ));
    const float w = g.tileWidth(), border = g.border();
    auto tileOf = [w](float at, float origin) { return static_cast<int>(std::floor((at - origin) / w)); };
    for (std::size_t t = 0; t < areas.size(); ++t) {
        const int* tri = &soup.tris[t * 3];
        vec3 lo = soup.at(tri[0]), hi = lo;
        for (int k = 1; k < 3; ++k) lo = glm::min(lo, soup.at(tri[k])), hi = glm::max(hi, soup.at(tri[k]));
        // A tile more each way than the bounds say: Recast clips exactly, so a spare one costs nothing.
        const int x0 = std::max(tileOf(lo.x - border, g.cfg.bmin[0]) - 1, 0),
                  x1 = std::min(tileOf(hi.x + border, g.cfg.bmin[0]) + 1, g.tilesX - 1),
                  z0 = std::max(tileOf(lo.z - border, g.cfg.bmin[2]) - 1, 0),
                  z1 = std::min(tileOf(hi.z + border, g.cfg.bmin[2]) + 1, g.tilesZ - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                TileShare& s = shares[static_cast<std::size_t>(z * g.tilesX + x)];
                s.tris.insert(s.tris.end(), tri, tri + 3);
                s.areas.push_back(areas[t]);
            }
    }
    return shares;
}

/// Builds tiles one after another; each thread has its own, since Recast's steps share nothing but
/// what they are handed.
class TileBuilder {
public:
    TileBuilder(const Plan& plan, const Grid& grid) : plan_(plan), grid_(grid) {}

    BuiltTile build(const TileShare& share, int tx, int tz) {
        BuiltTile tile;
        tile.layers = layers(share, tx, tz);
        for (auto& layer : tile.layers)
            if (auto polygons = polygonsOf(layer); !polygons.empty())
                tile.polygons.push_back(std::move(polygons));
        return tile;
    }

private:
    /// The heightfield of one tile, cut into the layers that lie over each other in it.
    std::vector<std::vector<unsigned char>> layers(const TileShare& share, int tx, int tz) {
        rcConfig cfg = grid_.cfg;
        const float w = grid_.tileWidth(), border = grid_.border();
        cfg.bmin[0] = grid_.cfg.bmin[0] + static_cast<float>(tx) * w - border;
        cfg.bmin[2] = grid_.cfg.bmin[2] + static_cast<float>(tz) * w - border;
        cfg.bmax[0] = grid_.cfg.bmin[0] + static_cast<float>(tx + 1) * w + border;
        cfg.bmax[2] = grid_.cfg.bmin[2] + static_cast<float>(tz + 1) * w + border;

        const Soup& soup = plan_.soup;
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcHeightfieldLayerSet* set = rcAllocHeightfieldLayerSet();
        const bool built =
            rcCreateHeightfield(&ctx_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
            rcRasterizeTriangles(&ctx_, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                                 share.tris.data(), share.areas.data(), static_cast<int>(share.areas.size()),
                                 *solid, cfg.walkableClimb) &&
            [&] {
                rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid);
                rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid);
                rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid);
                return true;
            }() &&
            rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
            rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *compact) &&
            rcBuildHeightfieldLayers(&ctx_, *compact, cfg.borderSize, cfg.walkableHeight, *set);
        std::vector<std::vector<unsigned char>> out;
        for (int i = 0; built && i < set->nlayers; ++i) {
            const rcHeightfieldLayer& layer = set->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx, header.ty = tz, header.tlayer = i;
            dtVcopy(header.bmin, layer.bmin);
            dtVcopy(header.bmax, layer.bmax);
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            unsigned char* data = nullptr;
            int size = 0;
            if (dtStatusSucceed(dtBuildTileCacheLayer(&tiles_, &header, layer.heights, layer.areas,
                                                      layer.cons, &data, &size)))
                out.emplace_back(data, data + size);
            dtFree(data);
        }
        rcFreeHeightfieldLayerSet(set);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightField(solid);
        return out;
    }

    /// The polygons of one layer, made as the tile cache makes them when nothing is cut out of it.
    std::vector<unsigned char> polygonsOf(std::vector<unsigned char>& layerData) {
        const auto* header = reinterpret_cast<const dtTileCacheLayerHeader*>(layerData.data());
        const int climb = static_cast<int>(plan_.agentClimb / kCellHeight);
        dtTileCacheLayer* layer = nullptr;
        dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&alloc_);
        dtTileCachePolyMesh* polys = dtAllocTileCachePolyMesh(&alloc_);
        std::vector<unsigned char> out;
        const bool made =
            contours && polys &&
            dtStatusSucceed(dtDecompressTileCacheLayer(&alloc_, &tiles_, layerData.data(),
                                                       static_cast<int>(layerData.size()), &layer)) &&
            dtStatusSucceed(dtBuildTileCacheRegions(&alloc_, *layer, climb)) &&
            dtStatusSucceed(dtBuildTileCacheContours(&alloc_, *layer, climb, grid_.cfg.maxSimplificationError,
                                                     *contours)) &&
            dtStatusSucceed(dtBuildTileCachePolyMesh(&alloc_, *contours, *polys));
        if (made && polys->npolys > 0) {
            dtNavMeshCreateParams params{};
            params.verts = polys->verts;
            params.vertCount = polys->nverts;
            params.polys = polys->polys;
            params.polyAreas = polys->areas;
            params.polyFlags = polys->flags;
            params.polyCount = polys->npolys;
            params.nvp = DT_VERTS_PER_POLYGON;
            params.walkableHeight = plan_.agentHeight;
            params.walkableRadius = plan_.agentRadius;
            params.walkableClimb = plan_.agentClimb;
            params.tileX = header->tx;
            params.tileY = header->ty;
            params.tileLayer = header->tlayer;
            params.cs = kCell;
            params.ch = kCellHeight;
            dtVcopy(params.bmin, header->bmin);
            dtVcopy(params.bmax, header->bmax);
            flags_.process(&params, polys->areas, polys->flags);
            unsigned char* data = nullptr;
            int size = 0;
            if (dtCreateNavMeshData(&params, &data, &size)) out.assign(data, data + size);
            dtFree(data);
        }
        dtFreeTileCachePolyMesh(&alloc_, polys);
        dtFreeTileCacheContourSet(&alloc_, contours);
        dtFreeTileCacheLayer(&alloc_, layer);
        return out;
    }

    const Plan& plan_;
    const Grid& grid_;
    rcContext ctx_{false};
    PlainTiles tiles_;
    WalkableFlags flags_;
    dtTileCacheAlloc alloc_;
};

/// All the tiles, shared out among a few threads: each takes the next tile not yet taken.
BuiltMesh buildTiles(const Plan& plan, const Grid& grid) {
    const Soup& soup = plan.soup;
    std::vector<unsigned char> areas(soup.tris.size() / 3, 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, grid.cfg.walkableSlopeAngle, soup.verts.data(),
                            static_cast<int>(soup.verts.size() / 3), soup.tris.data(),
                            static_cast<int>(areas.size()), areas.data());
    const std::vector<TileShare> shares = shareOut(grid, soup, areas);

    BuiltMesh mesh(shares.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        TileBuilder builder(plan, grid);
        for (std::size_t i; (i = next++) < shares.size();) {
            const int tx = static_cast<int>(i) % grid.tilesX, tz = static_cast<int>(i) / grid.tilesX;
            mesh[i] = builder.build(shares[i], tx, tz);
        }
    };
    // No more builders than tiles; this thread is the first of them.
    const std::size_t builders = std::min<std::size_t>(
        std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, kBuilders), shares.size());
    {
        // All are done with the tiles before they are handed back.
        std::vector<std::jthread> threads;
        try {
            for (std::size_t i = 1; i < builders; ++i) threads.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: those there are build the rest.
        }
        work();
    }
    return mesh;
}

/// Meshes built earlier in this process. The tests and the rig load the same house again and
/// again, and each load would otherwise build the same mesh anew. An entry answers only a plan equal
/// to its own, triangle for triangle and setting for setting, so a house changed anywhere, or an
/// agent of another size, is built afresh.
class KeptMeshes {
public:
    std::shared_ptr<const BuiltMesh> find(const Plan& plan, std::uint64_t hash) {
        const std::lock_guard lock(mutex_);
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->hash == hash && it->plan.sameAs(plan)) {
                kept_.splice(kept_.end(), kept_, it);  // the newest is the last to go
                return kept_.back().mesh;
            }
        return nullptr;
    }
    void keep(Plan plan, std::uint64_t hash, std::shared_ptr<const BuiltMesh> mesh) {
        const std::lock_guard lock(mutex_);
        kept_.push_back({std::move(plan), hash, std::move(mesh)});
        if (kept_.size() > kKeptMeshes) kept_.pop_front();
    }

private:
    struct Entry {
        Plan plan;
        std::uint64_t hash;
        std::shared_ptr<const BuiltMesh> mesh;
    };
    std::mutex mutex_;
    std::list<Entry> kept_;
};

KeptMeshes& keptMeshes() {
    static KeptMeshes kept;
    return kept;
}

/// A copy in Detour's memory, for the tile cache or the mesh to own and free.
unsigned char* handOver(const std::vector<unsigned char>& blob) {
    auto* data = static_cast<unsigned char*>(dtAlloc(blob.size(), DT_ALLOC_PERM));
    std::memcpy(data, blob.data(), blob.size());
    return data;
}

}  // namespace

Navigation::Navigation(World& world) : System(world), internal_(std::make_unique<Internal>()) {}
Navigation::~Navigation() = default;

bool Navigation::ready() const {
    return internal_->query != nullptr;
}

void Navigation::sceneLoaded() {
    build();
}

void Navigation::sceneUnloading() {
    internal_->clear();
    for (NavObstacle* o : obstacles_) o->carved_ = 0;
}

void Navigation::build() {
    Internal& in = *internal_;
    in.clear();
    reused_ = false;
    for (NavObstacle* o : obstacles_) o->carved_ = 0;

    Plan plan{.agentRadius = agentRadius,
              .agentHeight = agentHeight,
              .agentClimb = agentClimb,
              .maxSlope = maxSlope};
    for (Collider* c : physics(world()).staticColliders())
        if (partOfTheHouse(*c)) addCollider(plan.soup, *c);
    if (plan.soup.tris.empty()) return;
    plan.settings = {kCell, kCellHeight, kTileCells, agentRadius, agentHeight, agentClimb, maxSlope};
    const Grid grid = gridFor(plan);

    dtTileCacheParams tp{};
    dtVcopy(tp.orig, grid.cfg.bmin);
    tp.cs = kCell;
    tp.ch = kCellHeight;
    tp.width = tp.height = kTileCells;
    tp.walkableHeight = agentHeight;
    tp.walkableRadius = agentRadius;
    tp.walkableClimb = agentClimb;
    tp.maxSimplificationError = grid.cfg.maxSimplificationError;
    tp.maxTiles = grid.tilesX * grid.tilesZ * kLayersPerTile;
    tp.maxObstacles = kMaxObstacles;

    const int tileBits =
        std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tp.maxTiles)))), 14);
    dtNavMeshParams mp{};
    dtVcopy(mp.orig, grid.cfg.bmin);
    mp.tileWidth = mp.tileHeight = grid.tileWidth();
    mp.maxTiles = 1 << tileBits;
    mp.maxPolys = 1 << (22 - tileBits);

    in.cache = dtAllocTileCache();
    in.mesh = dtAllocNavMesh();
    in.query = dtAllocNavMeshQuery();
    if (dtStatusFailed(in.cache->init(&tp, &in.alloc, &in.tiles, &in.flags)) ||
        dtStatusFailed(in.mesh->init(&mp)) || dtStatusFailed(in.query->init(in.mesh, kQueryNodes))) {
        world().log("navigation: the mesh could not be set up");
        in.clear();
        return;
    }

    const std::uint64_t hash = plan.hash();
    std::shared_ptr<const BuiltMesh> built = keptMeshes().find(plan, hash);
    reused_ = built != nullptr;
    if (!built) {
        built = std::make_shared<const BuiltMesh>(buildTiles(plan, grid));
        keptMeshes().keep(std::move(plan), hash, built);
    }
    for (const BuiltTile& tile : *built) {
        for (const auto& layer : tile.layers) {
            unsigned char* data = handOver(layer);
            if (dtStatusFailed(in.cache->addTile(data, static_cast<int>(layer.size()),
                                                 DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                dtFree(data);
        }
        for (const auto& polygons : tile.polygons) {
            unsigned char* data = handOver(polygons);
            if (dtStatusFailed(
                    in.mesh->addTile(data, static_cast<int>(polygons.size()), DT_TILE_FREE_DATA, 0, nullptr)))
                dtFree(data);
        }
    }
    ++in.version;
}

std::optional<vec3> Navigation::samplePosition(vec3 p, float maxDistance) const {
    if (!ready()) return std::nullopt;
    dtPolyRef ref;
    vec3 at;
    if (!internal_->nearest(p, vec3(maxDistance), ref, at) || glm::distance(at, p) > maxDistance)
        return std::nullopt;
    return at;
}

std::vector<vec3> Navigation::findPath(vec3 from, vec3 to) const {
    if (!ready()) return {};
    dtPolyRef start;
    vec3 at, end;
    if (!internal_->nearest(from, vec3(2, 4, 2), start, at)) return {};
    return internal_->route(start, at, to, end);
}

// ---- obstacles -------------------------------------------------------------------------------------

NavObstacle::NavObstacle(vec3 size, vec3 center) : size(size), center(center) {}
NavObstacle::~NavObstacle() = default;

void NavObstacle::onEnable() {
    navigation(world()).obstacles_.push_back(this);
}

void NavObstacle::onDisable() {
    Navigation& nav = navigation(world());
    std::erase(nav.obstacles_, this);
    Navigation::Internal& in = nav.internal();
    if (carved_ && in.cache) {
        in.cache->removeObstacle(carved_);
        in.cutsChanged = true;
    }
    carved_ = 0;
}

void Navigation::carveObstacles() {
    Internal& in = *internal_;
    for (NavObstacle* o : obstacles_) {
        const bool wanted = o->carve && o->isActiveAndEnabled();
        vec3 lo(1e30f), hi(-1e30f);
        if (wanted) {
            // The box's footprint, widened by an agent's radius: Detour does not widen cuts itself.
            const mat4& m = o->transform().localToWorld();
            for (int i = 0; i < 8; ++i) {
                const vec3 corner = o->center + o->size * vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f,
                                                               i & 4 ? 0.5f : -0.5f);
                const vec3 w = vec3(m * vec4(corner, 1));
                lo = glm::min(lo, w), hi = glm::max(hi, w);
            }
            lo -= vec3(agentRadius, 0, agentRadius);
            hi += vec3(agentRadius, 0, agentRadius);
        }
        const bool moved = glm::any(glm::greaterThan(glm::abs(lo - o->carvedMin_), vec3(kRecarveDistance))) ||
                           glm::any(glm::greaterThan(glm::abs(hi - o->carvedMax_), vec3(kRecarveDistance)));
        if (o->carved_ && (!wanted || moved)) {
            in.cache->removeObstacle(o->carved_);
            o->carved_ = 0;
            in.cutsChanged = true;
        }
        if (wanted && !o->carved_) {
            dtObstacleRef ref = 0;
            if (dtStatusSucceed(in.cache->addBoxObstacle(&lo.x, &hi.x, &ref))) {
                o->carved_ = ref;
                o->carvedMin_ = lo, o->carvedMax_ = hi;
                in.cutsChanged = true;
            }
        }
    }
    if (!in.cutsChanged) return;
    in.cutsChanged = false;
    bool upToDate = false;
    for (int i = 0; i < 256 && !upToDate; ++i) in.cache->update(0, in.mesh, &upToDate);
    ++in.version;
}

void Navigation::setCuts(const std::vector<std::pair<vec3, vec3>>& boxes) {
    Internal& in = *internal_;
    if (!in.cache) return;
    auto same = [](const Internal::Cut& c, const std::pair<vec3, vec3>& b) {
        return c.lo == b.first && c.hi == b.second;
    };
    // The tile cache takes only so many changes, and rebuilds only so many tiles, at a time (what
    // is over is dropped without a word): the changes go to it a few at once.
    int pending = 0;
    auto settle = [&] {
        bool upToDate = false;
        for (int i = 0; i < 4096 && !upToDate; ++i) in.cache->update(0, in.mesh, &upToDate);
        ++in.version;
        pending = 0;
    };
    auto changed = [&] {
        if (++pending == kCutsAtOnce) settle();
    };
    std::erase_if(in.cuts, [&](const Internal::Cut& c) {
        if (std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return same(c, b); })) return false;
        in.cache->removeObstacle(c.ref);
        changed();
        return true;
    });
    for (const auto& b : boxes) {
        if (std::any_of(in.cuts.begin(), in.cuts.end(), [&](const Internal::Cut& c) { return same(c, b); }))
            continue;
        const vec3 lo = b.first - vec3(agentRadius, 0, agentRadius),
                   hi = b.second + vec3(agentRadius, 0, agentRadius);
        dtObstacleRef ref = 0;
        if (dtStatusSucceed(in.cache->addBoxObstacle(&lo.x, &hi.x, &ref)))
            in.cuts.push_back({b.first, b.second, ref});
        changed();
    }
    if (pending) settle();
}

bool Navigation::blocked(const NavAgent& a, vec3 from, vec3 to) const {
    for (const NavObstacle* o : obstacles_) {
        if (!o->isActiveAndEnabled()) continue;
        const Transform& t = o->transform();
        const vec3 scale = glm::max(glm::abs(t.lossyScale()), vec3(1e-4f));
        // Paths already keep out of a carving one's cut, which the mesh takes to its cells: a path
        // laid along the cut's edge may graze the exact box by a cell, and is walked.
        const float side = o->carve ? std::max(0.0f, a.radius - kCell) : a.radius;
        const vec3 reach = glm::abs(o->size) * 0.5f + vec3(side, a.height * 0.5f, side) / scale;
        auto inside = [&](vec3 feet) {
            const vec3 local = t.inverseTransformPoint(feet + vec3(0, a.height * 0.5f, 0)) - o->center;
            return glm::all(glm::lessThanEqual(glm::abs(local), reach));
        };
        // One that closed on the agent lets it walk out.
        if (inside(to) && !inside(from)) return true;
    }
    return false;
}

// ---- agents ----------------------------------------------------------------------------------------

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::onEnable() {
    navigation(world()).agents_.push_back(this);
    onMesh_ = false;                            // finds the mesh under it at its next move
    physics(world()).setMover(object(), true);  // trigger zones notice a walking enemy
}

void NavAgent::onDisable() {
    std::erase(navigation(world()).agents_, this);
    physics(world()).setMover(object(), false);
    forget();
}

void NavAgent::forget() {
    resetPath();
    stopped_ = false;
    onMesh_ = false;
}

void NavAgent::resetPath() {
    path_.clear();
    corner_ = 0;
    hasDestination_ = false;
    velocity_ = vec3(0);
    pace_ = 0;
}

void NavAgent::setStopped(bool s) {
    if (!isActiveAndEnabled()) return;
    stopped_ = s;
    if (s) velocity_ = vec3(0), pace_ = 0;
}

bool NavAgent::setDestination(vec3 target) {
    if (!isActiveAndEnabled()) return false;
    Navigation& nav = navigation(world());
    if (hasDestination_ && target == asked_ && onMesh_ && meshVersion_ == nav.internal().version) return true;
    asked_ = target;
    hasDestination_ = true;
    if (!nav.ready()) return true;  // planned once there is a mesh
    if (!onMesh_) onMesh_ = nav.snap(*this);
    return nav.plan(*this);
}

float NavAgent::remainingDistance() const {
    if (path_.empty() || corner_ >= path_.size()) return 0;
    float d = glm::distance(transform().position(), path_[corner_]);
    for (std::size_t i = corner_ + 1; i < path_.size(); ++i) d += glm::distance(path_[i - 1], path_[i]);
    // Arrived is arrived, however the last step rounded.
    if (d <= stoppingDistance + kArrived) return std::min(d < kArrived ? 0 : d, stoppingDistance);
    return d;
}

bool NavAgent::warp(vec3 position) {
    if (!isActiveAndEnabled()) return false;
    Navigation& nav = navigation(world());
    if (!nav.ready()) return false;
    dtPolyRef ref;
    vec3 at;
    if (!nav.internal().nearest(position, vec3(1, 2, 1), ref, at)) return false;
    resetPath();
    transform().setPosition(at);
    poly_ = ref;
    onMesh_ = true;
    putAt_ = at;
    movedVersion_ = transform().version();
    meshVersion_ = nav.internal().version;
    return true;
}

bool Navigation::snap(NavAgent& a) {
    dtPolyRef ref;
    vec3 at;
    if (!internal_->nearest(a.transform().position(), vec3(2, 4, 2), ref, at)) return false;
    a.poly_ = ref;
    a.putAt_ = a.transform().position();
    a.movedVersion_ = a.transform().version();
    a.meshVersion_ = internal_->version;
    return true;
}

bool Navigation::plan(NavAgent& a) {
    a.path_.clear();
    a.corner_ = 0;
    if (!a.onMesh_) return false;
    vec3 start;
    float closest[3];
    const vec3 feet = a.transform().position();
    internal_->query->closestPointOnPoly(static_cast<dtPolyRef>(a.poly_), &feet.x, closest, nullptr);
    start = v3(closest);
    a.path_ = internal_->route(static_cast<dtPolyRef>(a.poly_), start, a.asked_, a.destination_);
    a.meshVersion_ = internal_->version;
    return !a.path_.empty();
}

vec3 Navigation::separation(const NavAgent& a, vec3 heading) const {
    const vec3 here = a.transform().position();
    const vec3 right = glm::cross(kUp, heading);
    vec3 push(0);
    for (const NavAgent* other : agents_) {
        if (other == &a || !other->isActiveAndEnabled()) continue;
        const vec3 there = other->transform().position();
        if (std::abs(there.y - here.y) > std::max(a.height, other->height)) continue;
        const vec3 apart = flat(here - there);
        const float distance = glm::length(apart), reach = a.radius + other->radius;
        if (distance >= reach) continue;
        const float overlap = reach - distance;
        push += (distance > 1e-4f ? apart / distance : right) * overlap;
        // Meeting one ahead, each steps to its right, as people do in a doorway.
        if (glm::dot(-apart, heading) > 0) push += right * overlap * 0.5f;
    }
    // Never pushed back along its way: agents slide past each other, they do not jam.
    const float along = glm::dot(push, heading);
    if (along < 0) push -= heading * along;
    return push;
}

void Navigation::move(NavAgent& a, float dt) {
    Internal& in = *internal_;
    Transform& t = a.transform();
    const bool movedByOthers =
        t.version() != a.movedVersion_ && glm::distance(t.position(), a.putAt_) > 1e-4f;
    if (!a.onMesh_ || movedByOthers || a.meshVersion_ != in.version) {
        a.onMesh_ = snap(a);
        if (a.hasDestination_) plan(a);
    }
    // While the clock stands (the game paused) the walker stands with it, but keeps his pace and
    // his velocity, so that whoever reads them when the clock goes on finds him still under way.
    if (dt <= 0) return;
    a.velocity_ = vec3(0);
    const float remaining = a.remainingDistance();
    if (!a.onMesh_ || !a.hasDestination_ || a.stopped_ || a.speed <= 0 || a.path_.empty() ||
        remaining <= a.stoppingDistance + kArrived) {
        a.pace_ = 0;
        return;
    }
    a.pace_ = a.acceleration > 0 ? std::min(a.pace_ + a.acceleration * dt, a.speed) : a.speed;
    a.pace_ = std::min(a.pace_, a.speed);
    float budget = std::min(a.pace_ * dt, remaining - a.stoppingDistance);

    const vec3 start = t.position();
    vec3 at = start;
    vec3 heading(0);
    auto ref = static_cast<dtPolyRef>(a.poly_);
    while (budget > 1e-6f && a.corner_ < a.path_.size()) {
        const vec3 corner = a.path_[a.corner_];
        const vec3 toCorner = corner - at;
        const float length = glm::length(flat(toCorner));
        if (length < 1e-4f) {
            ++a.corner_;
            continue;
        }
        if (heading == vec3(0)) heading = flat(toCorner) / length;
        const float step = std::min(budget, length);
        const vec3 goal = step >= length ? corner : at + toCorner * (step / length);
        dtPolyRef next = ref;
        vec3 reached = in.slide(next, at, goal);
        // A way laid along the very edge of the mesh, as round a cut, can give no headway from a
        // foot on that edge, or only a rounding's worth each step: a step a hair to either side of
        // it finds the floor beside. Whichever gets nearest the goal is taken.
        auto headway = [&](vec3 r) { return length - glm::length(flat(corner - r)); };
        if (headway(reached) < step * kHeadway) {
            const vec3 aside = vec3(-toCorner.z, 0, toCorner.x) / length * kSidestep;
            for (const vec3 s : {aside, -aside}) {
                dtPolyRef tried = ref;
                const vec3 r = in.slide(tried, at, goal + s);
                if (headway(r) > headway(reached)) reached = r, next = tried;
            }
        }
        if (blocked(a, at, reached)) {
            a.pace_ = 0;
            break;
        }
        at = reached, ref = next;
        budget -= step;
        if (step < length) break;
        ++a.corner_;
    }
    if (heading != vec3(0) && at != start) {
        const vec3 push = separation(a, heading) * std::min(1.0f, kSeparationRate * dt);
        if (push != vec3(0)) {
            dtPolyRef next = ref;
            const vec3 reached = in.slide(next, at, at + push);
            if (!blocked(a, at, reached)) at = reached, ref = next;
        }
    }
    if (at == start) return;  // blocked: it stands, its velocity exactly zero

    a.velocity_ = (at - start) / dt;
    t.setPosition(at);
    t.setRotation(rotateTowards(t.rotation(), lookRotation(heading), a.angularSpeed * dt));
    a.poly_ = ref;
    a.putAt_ = at;
    a.movedVersion_ = t.version();
}

void Navigation::advance(float dt) {
    if (!ready()) {
        for (NavAgent* a : agents_) a->velocity_ = vec3(0);
        return;
    }
    carveObstacles();
    const std::vector<NavAgent*> agents = agents_;
    for (NavAgent* a : agents)
        if (a->alive() && a->isActiveAndEnabled()) move(*a, dt);
}

}  // namespace nl
