program b; // é
