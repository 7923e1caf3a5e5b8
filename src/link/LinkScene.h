#pragma once
// What the game link needs of the scene on screen: to hear that a link came up or went down.
// The scene base class implements it; the link never sees more of a scene than this.

/// Which connection: the main game server, or the cross-server host.
enum SOCKETTYPE : int {
    SOCKET_MAIN = 0,
    SOCKET_XIANJIE = 1,
};

class LinkScene {
public:
    virtual ~LinkScene() = default;
    /// The link of this type is up (the scene sends its login).
    virtual void didConnectToHost(SOCKETTYPE type) = 0;
    /// The link of this type failed to connect, or was lost.
    virtual void didDisonnectToHost(SOCKETTYPE type) = 0;
};
