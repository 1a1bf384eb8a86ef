program c; // ιρend
